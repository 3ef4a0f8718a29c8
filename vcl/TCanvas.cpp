#include "vcl/TCanvas.h"

#include "gdi/Bitmap.h"

namespace vcl {

TCanvas::TCanvas(gdi::Bitmap& bitmap)
    : m_canvas(bitmap)
    , m_brush(m_canvas)
    , m_pen(m_canvas)
{
}

gdi::ClipRect TCanvas::ClipRect() const
{
    return {0, 0, m_canvas.Target().Width(), m_canvas.Target().Height()};
}

}
