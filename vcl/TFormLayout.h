// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Rect.h"

#include <string>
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

// Where a form and its controls are, for a font of the face Face rendered at PixelsPerInch with lines
// TextHeight pixels high, which must show every character of Texts. Bounds is the window's outer box;
// its client area never gets smaller than MinimumClientWidth x MinimumClientHeight.
struct TFormLayout {
    std::string Face;
    std::string Texts;
    int PixelsPerInch = 96;
    int TextHeight = 13;
    gdi::Rect Bounds;
    int MinimumClientWidth = 0;
    int MinimumClientHeight = 0;
    std::vector<TControlLayout> Controls;

    friend bool operator==(const TFormLayout&, const TFormLayout&) = default;
};

// The face and resolution a form's font is rendered in on a screen, and the text height it gives there.
struct TFontFit {
    std::string Face;
    int PixelsPerInch = 96;
    int TextHeight = 13;
};

// The first of the faces the font may be shown in (FontFallback) at the screen's resolution, or at the
// highest lower one, down to the stored layout's, at which the stored layout scaled by the font's
// text height fits the screen's work area; where the first face fits at none, the next face, and so
// on; where none fits, the first face at the stored resolution, with the window's own
// frame around the least client area where the screen knows it.
[[nodiscard]] TFontFit FittingFont(const TFormLayout& Stored, const TFont& Font, const TScreen& Screen);

// The ratio M / D by which a layout's places and sizes are the stored ones: its text height over the
// stored one where that is larger, else 1. Each place and size is scaled on its own, MulDiv(v, M, D).
struct TLayoutRatio {
    int M = 1;
    int D = 1;
};
[[nodiscard]] TLayoutRatio LayoutRatio(int TextHeight, int StoredTextHeight);

// The stored layout scaled by the fitting font's text height over the stored one, every place and
// size rounded on its own, and the window moved inside the work area where it fits, to the area's
// top-left corner where it does not. A smaller text height, or none, leaves the places and sizes as
// stored: the picture and the controls never get smaller than the form was made. A frame the screen
// knows to be thicker than the stored one makes the window larger.
[[nodiscard]] TFormLayout LayoutFor(const TFormLayout& Stored, const TFont& Font, const TScreen& Screen);

// The least size a user may give a window's client area: the layout's least client area, MinimumWidth
// x MinimumHeight, which holds the picture and the controls; but along a side where the screen's work
// area less the window's frame is smaller, that, so that the window can still be made to fit the area;
// never less than nothing. All in the screen's device pixels.
struct TClientSize {
    int Width = 0;
    int Height = 0;

    friend bool operator==(const TClientSize&, const TClientSize&) = default;
};
[[nodiscard]] TClientSize LeastClientSize(int MinimumWidth, int MinimumHeight, const TScreen& Screen);

// Whether a window is laid out again, its frame counted, once the window system has framed it: only
// where the framed window, Width x Height, is wider or higher than Area, its screen's work area, all
// in device pixels. A window that fits keeps its layout, and any size the user gives it later.
enum class TFramedLayout { Kept, LaidOutAgain };
[[nodiscard]] TFramedLayout LayoutOnceFramed(int Width, int Height, const gdi::Rect& Area);

// Where a shown window goes as it takes another size, Width x Height, for the screen it came to: it
// stays where it is, but where it grows past the right or the bottom edge of Area, that screen's work
// area, it moves back inside along that side as far as the area's left or top edge allows. It never
// moves right or down, and a side it does not grow along stays where the user left it.
[[nodiscard]] gdi::Rect GrownInside(const gdi::Rect& Shown, int Width, int Height, const gdi::Rect& Area);

}
