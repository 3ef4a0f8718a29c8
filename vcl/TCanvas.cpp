// SPDX-License-Identifier: MIT
#include "vcl/TCanvas.h"

#include "gdi/Bitmap.h"

namespace vcl {

TCanvas::TCanvas(gdi::Bitmap& bitmap, gdi::Color held)
    : m_canvas(bitmap, held)
    , m_brush(m_canvas)
    , m_pen(m_canvas)
{
}

}
