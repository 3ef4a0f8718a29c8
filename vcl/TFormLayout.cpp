// SPDX-License-Identifier: MIT
#include "vcl/TFormLayout.h"

#include "vcl/FontFallback.h"
#include "vcl/Round.h"
#include "vcl/TFont.h"
#include "vcl/TScreen.h"

#include <algorithm>
#include <cassert>
#include <optional>

namespace vcl {

namespace {

// Fits a form's stored layout to a screen. LayoutFor takes a face, resolution and text height from
// FittingFont, scales the places and sizes by that text height over the stored one, makes room for
// the frame and moves the window into the work area. Both start from the stored layout, so
// repeated calls do not pile up rounding errors. Stored.TextHeight is the divisor and must not be
// zero. GrownInside works apart from them, on a window already shown.
gdi::Rect Scaled(const gdi::Rect& Box, int M, int D)
{
    const int left = MulDiv(Box.left, M, D);
    const int top = MulDiv(Box.top, M, D);
    // Width and height are scaled themselves, not taken from scaled edges, so boxes of equal size
    // stay equal wherever they stand.
    return {left, top, left + MulDiv(Box.Width(), M, D), top + MulDiv(Box.Height(), M, D)};
}

// The box moved inside Area where it fits, to Area's top-left corner along a side where it does not.
gdi::Rect MovedInside(const gdi::Rect& Box, const gdi::Rect& Area)
{
    const int width = Box.Width();
    const int height = Box.Height();
    // The outer max wins for a box too wide: in an area from 0 to 800, width 200 at 700 moves to
    // 600, but width 900 goes to 0, not -100.
    const int left = std::max(Area.left, std::min(Box.left, Area.right - width));
    const int top = std::max(Area.top, std::min(Box.top, Area.bottom - height));
    return {left, top, left + width, top + height};
}

}

TFontFit FittingFont(const TFormLayout& Stored, const TFont& Font, const TScreen& Screen)
{
    TFont font = Font;
    font.Name = Stored.Face;
    font.PixelsPerInch = Stored.PixelsPerInch;
    FontFallback faces(font, Stored.TextHeight, Stored.Texts, Screen);
    const gdi::Rect& area = Screen.WorkArea;
    // The window's outer size: the stored one scaled, or the least client area scaled in the frame
    // the window system gives it, whichever is larger.
    const auto fits = [&](int height) {
        // LayoutFor never shrinks the layout, so a smaller text height is tested at the stored
        // size.
        height = std::max(height, Stored.TextHeight);
        const int d = Stored.TextHeight;
        return std::max(MulDiv(Stored.Bounds.Width(), height, d),
                   MulDiv(Stored.MinimumClientWidth, height, d) + Screen.FrameWidth)
            <= area.Width()
            && std::max(MulDiv(Stored.Bounds.Height(), height, d),
                   MulDiv(Stored.MinimumClientHeight, height, d) + Screen.FrameHeight)
            <= area.Height();
    };
    std::optional<TFontFit> first;
    while (const std::optional<std::string> face = faces.Next()) {
        font.Name = *face;
        font.PixelsPerInch = Screen.PixelsPerInch;
        int textHeight = Screen.TextHeight(font);
        // The loop also ends at the stored resolution without a fit, hence the second test below.
        while (font.PixelsPerInch > Stored.PixelsPerInch && !fits(textHeight)) {
            --font.PixelsPerInch;
            textHeight = Screen.TextHeight(font);
        }
        TFontFit fit {*face, font.PixelsPerInch, textHeight};
        if (fits(textHeight))
            return fit;
        if (!first)
            first = fit;
    }
    // Set by the first face that fitted nowhere, so faces must have given at least one.
    return *first;
}

TLayoutRatio LayoutRatio(int TextHeight, int StoredTextHeight)
{
    assert(StoredTextHeight > 0);
    if (TextHeight <= StoredTextHeight)
        return {};
    return {TextHeight, StoredTextHeight};
}

TFormLayout LayoutFor(const TFormLayout& Stored, const TFont& Font, const TScreen& Screen)
{
    const TFontFit fit = FittingFont(Stored, Font, Screen);
    TFormLayout layout = Stored;
    layout.Face = fit.Face;
    layout.PixelsPerInch = fit.PixelsPerInch;
    layout.TextHeight = fit.TextHeight > 0 ? fit.TextHeight : Stored.TextHeight;
    if (const TLayoutRatio ratio = LayoutRatio(fit.TextHeight, Stored.TextHeight); ratio.M != ratio.D) {
        const int m = ratio.M;
        const int d = ratio.D;
        layout.Bounds = Scaled(Stored.Bounds, m, d);
        layout.MinimumClientWidth = MulDiv(Stored.MinimumClientWidth, m, d);
        layout.MinimumClientHeight = MulDiv(Stored.MinimumClientHeight, m, d);
        for (TControlLayout& control : layout.Controls) {
            control.Bounds = Scaled(control.Bounds, m, d);
            control.ArrowWidth = MulDiv(control.ArrowWidth, m, d);
        }
    }
    // A frame thicker than the stored one makes the window larger: the client area keeps its least size.
    layout.Bounds.right
        = layout.Bounds.left + std::max(layout.Bounds.Width(), layout.MinimumClientWidth + Screen.FrameWidth);
    layout.Bounds.bottom
        = layout.Bounds.top + std::max(layout.Bounds.Height(), layout.MinimumClientHeight + Screen.FrameHeight);
    layout.Bounds = MovedInside(layout.Bounds, Screen.WorkArea);
    return layout;
}

gdi::Rect GrownInside(const gdi::Rect& Shown, int Width, int Height, const gdi::Rect& Area)
{
    int left = Shown.left;
    int top = Shown.top;
    // With Area from 0 to 1000, a window at 700 growing to 400 wide moves to 600. The outer min
    // keeps one at -50 from moving right to 0 when it grows to 1200.
    if (Width > Shown.Width() && left + Width > Area.right)
        left = std::min(left, std::max(Area.left, Area.right - Width));
    if (Height > Shown.Height() && top + Height > Area.bottom)
        top = std::min(top, std::max(Area.top, Area.bottom - Height));
    return {left, top, left + Width, top + Height};
}

TClientSize LeastClientSize(int MinimumWidth, int MinimumHeight, const TScreen& Screen)
{
    const int width = std::min(MinimumWidth, Screen.WorkArea.Width() - Screen.FrameWidth);
    const int height = std::min(MinimumHeight, Screen.WorkArea.Height() - Screen.FrameHeight);
    return {std::max(width, 0), std::max(height, 0)};
}

TFramedLayout LayoutOnceFramed(int Width, int Height, const gdi::Rect& Area)
{
    if (Width > Area.Width() || Height > Area.Height())
        return TFramedLayout::LaidOutAgain;
    return TFramedLayout::Kept;
}

}
