// SPDX-License-Identifier: MIT
#include "vcl/TFont.h"

#include "vcl/Round.h"

namespace vcl {

// Maps stored style names to their bits, matching case exactly, and scales a font's height to its
// resolution.
std::optional<TFontStyle> IdentToFontStyle(std::string_view Name)
{
    if (Name == "fsBold")
        return TFontStyle::fsBold;
    if (Name == "fsItalic")
        return TFontStyle::fsItalic;
    if (Name == "fsUnderline")
        return TFontStyle::fsUnderline;
    if (Name == "fsStrikeOut")
        return TFontStyle::fsStrikeOut;
    return std::nullopt;
}

int TFont::ScreenHeight() const
{
    // The default -11 at 192 pixels per inch gives -22.
    return MulDiv(Height, PixelsPerInch, DesignPixelsPerInch);
}

}
