// SPDX-License-Identifier: MIT
#include "vcl/TPen.h"

#include "gdi/Canvas.h"

namespace vcl {

TPen::TPen(gdi::Canvas& canvas)
    : m_canvas(canvas)
{
    m_canvas.SetPen({ColorToRGB(m_color)});
}

void TPen::SetColor(TColor color)
{
    m_color = color;
    m_canvas.SetPen({ColorToRGB(color)});
}

}
