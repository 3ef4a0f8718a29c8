// SPDX-License-Identifier: MIT
#include "vcl/TCanvasTool.h"

namespace vcl {

// Selects a resolved colour into the canvas at construction and on SetColor; a later system colour
// change needs another SetColor.
TCanvasTool::TCanvasTool(gdi::Canvas& Canvas, TColor Color, TSelect Select)
    : m_canvas(Canvas)
    , m_color(Color)
    , m_select(Select)
{
    m_select(m_canvas, ColorToRGB(m_color));
}

void TCanvasTool::SetColor(TColor Color)
{
    m_color = Color;
    m_select(m_canvas, ColorToRGB(m_color));
}

}
