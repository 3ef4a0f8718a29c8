// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Rect.h"

#include <functional>

namespace vcl {

class TFont;
class TWidgetSet;

// A screen as a form is laid out for: its resolution, the part of it that windows may take, and how
// high a line of text in a font renders on it, all in the screen's device pixels.
struct TScreen {
    int PixelsPerInch = 96;
    gdi::Rect WorkArea;
    std::function<int(const TFont&)> TextHeight;
};

// The screen of the window system at this point.
[[nodiscard]] TScreen ScreenAt(TWidgetSet& WidgetSet, int Left, int Top);

}
