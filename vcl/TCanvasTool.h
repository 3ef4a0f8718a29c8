// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Color.h"
#include "vcl/TColor.h"
#include "vcl/TObject.h"

namespace gdi {
class Canvas;
}

namespace vcl {

// A canvas's brush or pen: a colour that takes effect on the canvas as soon as it is set.
class TCanvasTool : public TObject {
public:
    TColor Color() const { return m_color; }
    void SetColor(TColor Color);

protected:
    // How the tool's colour is put into the canvas.
    using TSelect = void (*)(gdi::Canvas& Canvas, gdi::Color Color);
    TCanvasTool(gdi::Canvas& Canvas, TColor Color, TSelect Select);

private:
    gdi::Canvas& m_canvas;
    TColor m_color;
    TSelect m_select;
};

}
