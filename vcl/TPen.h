// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TColor.h"
#include "vcl/TObject.h"

namespace gdi {
class Canvas;
}

namespace vcl {

// A canvas's pen: solid and one pixel wide; only its colour can change.
class TPen : public TObject {
public:
    explicit TPen(gdi::Canvas& canvas);

    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    int Width() const { return 1; }

private:
    gdi::Canvas& m_canvas;
    TColor m_color = clBlack;
};

}
