// SPDX-License-Identifier: MIT
#include "vcl/TCanvas.h"

#include "gdi/Bitmap.h"

namespace vcl {

// Brush and pen both act on m_canvas, so it is constructed before them.
TCanvas::TCanvas(gdi::Bitmap& bitmap)
    : m_canvas(bitmap)
    , m_brush(m_canvas)
    , m_pen(m_canvas)
{
}

}
