// SPDX-License-Identifier: MIT
#include "vcl/TBrush.h"

#include "gdi/Canvas.h"

namespace vcl {

// Supplies the shared tool with white and the way to set a colour as the canvas's brush.
TBrush::TBrush(gdi::Canvas& Canvas)
    : TCanvasTool(Canvas, clWhite, [](gdi::Canvas& canvas, gdi::Color color) { canvas.SetBrush({color}); })
{
}

}
