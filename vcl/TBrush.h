// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TColor.h"
#include "vcl/TObject.h"

namespace gdi {
class Canvas;
}

namespace vcl {

// A canvas's solid brush; setting its colour takes effect on the canvas at once.
class TBrush : public TObject {
public:
    explicit TBrush(gdi::Canvas& canvas);

    TColor Color() const { return m_color; }
    void SetColor(TColor color);

private:
    gdi::Canvas& m_canvas;
    TColor m_color = clWhite;
};

}
