// SPDX-License-Identifier: MIT
#include "vcl/TFormLayout.h"

#include "vcl/Round.h"
#include "vcl/TFont.h"
#include "vcl/TScreen.h"

#include <algorithm>

namespace vcl {

namespace {

TRect Scaled(const TRect& Box, int M, int D)
{
    const int left = MulDiv(Box.Left, M, D);
    const int top = MulDiv(Box.Top, M, D);
    return {left, top, left + MulDiv(Box.Right - Box.Left, M, D), top + MulDiv(Box.Bottom - Box.Top, M, D)};
}

// The box moved inside Area where it fits, to Area's top-left corner along a side where it does not.
TRect MovedInside(const TRect& Box, const TRect& Area)
{
    const int width = Box.Right - Box.Left;
    const int height = Box.Bottom - Box.Top;
    const int left = std::max(Area.Left, std::min(Box.Left, Area.Right - width));
    const int top = std::max(Area.Top, std::min(Box.Top, Area.Bottom - height));
    return {left, top, left + width, top + height};
}

}

TFontFit FittingFont(const TFormLayout& Stored, const TFont& Font, const TScreen& Screen)
{
    TFont font = Font;
    font.PixelsPerInch = Screen.PixelsPerInch;
    int textHeight = Screen.TextHeight(font);
    const TRect& area = Screen.WorkArea;
    const auto fits = [&](int height) {
        return MulDiv(Stored.Bounds.Right - Stored.Bounds.Left, height, Stored.TextHeight) <= area.Right - area.Left
            && MulDiv(Stored.Bounds.Bottom - Stored.Bounds.Top, height, Stored.TextHeight) <= area.Bottom - area.Top;
    };
    while (font.PixelsPerInch > Stored.PixelsPerInch && !fits(textHeight)) {
        --font.PixelsPerInch;
        textHeight = Screen.TextHeight(font);
    }
    return {font.PixelsPerInch, textHeight};
}

TFormLayout LayoutFor(const TFormLayout& Stored, const TFont& Font, const TScreen& Screen)
{
    const TFontFit fit = FittingFont(Stored, Font, Screen);
    TFormLayout layout = Stored;
    layout.PixelsPerInch = fit.PixelsPerInch;
    if (fit.TextHeight > 0 && fit.TextHeight != Stored.TextHeight) {
        const int m = fit.TextHeight;
        const int d = Stored.TextHeight;
        layout.TextHeight = m;
        layout.Bounds = Scaled(Stored.Bounds, m, d);
        layout.MinimumClientWidth = MulDiv(Stored.MinimumClientWidth, m, d);
        layout.MinimumClientHeight = MulDiv(Stored.MinimumClientHeight, m, d);
        for (TControlLayout& control : layout.Controls) {
            control.Bounds = Scaled(control.Bounds, m, d);
            control.ArrowWidth = MulDiv(control.ArrowWidth, m, d);
        }
    }
    layout.Bounds = MovedInside(layout.Bounds, Screen.WorkArea);
    return layout;
}

}
