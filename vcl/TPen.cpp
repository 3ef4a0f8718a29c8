// SPDX-License-Identifier: MIT
#include "vcl/TPen.h"

#include "gdi/Canvas.h"

namespace vcl {

// Starts the pen black and supplies the call that sets its colour.
TPen::TPen(gdi::Canvas& Canvas)
    : TCanvasTool(Canvas, clBlack, [](gdi::Canvas& canvas, gdi::Color color) { canvas.SetPen({color}); })
{
}

}
