// SPDX-License-Identifier: MIT
#include "vcl/TBrush.h"

#include "gdi/Canvas.h"

namespace vcl {

TBrush::TBrush(gdi::Canvas& canvas)
    : m_canvas(canvas)
{
    m_canvas.SetBrush({ColorToRGB(m_color)});
}

void TBrush::SetColor(TColor color)
{
    m_color = color;
    m_canvas.SetBrush({ColorToRGB(color)});
}

}
