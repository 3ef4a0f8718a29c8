// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Rect.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class TFont;
class TWidgetSet;
struct TFaceMetrics;

// A screen as a form is laid out for: its resolution, the part of it that windows may take, how high
// a line of text in a font renders on it, and, once the window system has framed the window, the
// width and height that its frame adds to the client area, all in the screen's device pixels.
struct TScreen {
    int PixelsPerInch = 96;
    gdi::Rect WorkArea;
    std::function<int(const TFont&)> TextHeight;
    // The face a font really renders in there and whether it has the glyphs of the texts; nothing
    // where the screen tells nothing of faces.
    std::function<TFaceMetrics(const TFont&, std::string_view Texts)> Face;
    // The faces to show a font in where its own is missing or lacks glyphs, the most alike first.
    std::vector<std::string> FallbackFaces;
    int FrameWidth = 0;
    int FrameHeight = 0;
};

// The screen of the window system at this point.
[[nodiscard]] TScreen ScreenAt(TWidgetSet& WidgetSet, int Left, int Top);

}
