// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Rect.h"

#include <vector>

namespace vcl {

class TFont;
struct TScreen;

// A control's place and size on its form, and the width of its arrows where it has them.
struct TControlLayout {
    gdi::Rect Bounds;
    int ArrowWidth = 0;

    friend bool operator==(const TControlLayout&, const TControlLayout&) = default;
};

// Where a form and its controls are, for a font rendered at PixelsPerInch with lines TextHeight
// pixels high. Bounds is the window's outer box; its client area never gets smaller than
// MinimumClientWidth x MinimumClientHeight.
struct TFormLayout {
    int PixelsPerInch = 96;
    int TextHeight = 13;
    gdi::Rect Bounds;
    int MinimumClientWidth = 0;
    int MinimumClientHeight = 0;
    std::vector<TControlLayout> Controls;

    friend bool operator==(const TFormLayout&, const TFormLayout&) = default;
};

// The resolution a form's font is rendered at on a screen, and the text height it gives there.
struct TFontFit {
    int PixelsPerInch = 96;
    int TextHeight = 13;
};

// The screen's resolution, or the highest lower one, down to the stored layout's, at which the
// stored layout scaled by the font's text height fits the screen's work area.
[[nodiscard]] TFontFit FittingFont(const TFormLayout& Stored, const TFont& Font, const TScreen& Screen);

// The stored layout scaled by the fitting font's text height over the stored one, every place and
// size rounded on its own, and the window moved inside the work area where it fits, to the area's
// top-left corner where it does not. A font with no text height leaves the layout as stored.
[[nodiscard]] TFormLayout LayoutFor(const TFormLayout& Stored, const TFont& Font, const TScreen& Screen);

}
