// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TColor.h"
#include "vcl/TObject.h"

#include <optional>
#include <string>
#include <string_view>

namespace vcl {

// Stored heights and places are pixels of a screen of this resolution.
constexpr int DesignPixelsPerInch = 96;

// A font's styles, as bits of a set.
enum class TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// The style of that stored name, or nothing.
[[nodiscard]] std::optional<TFontStyle> IdentToFontStyle(std::string_view Name);

// A font as a form stores it. A negative Height is the character height in pixels at
// DesignPixelsPerInch, a positive one the cell height. It is rendered at PixelsPerInch, the screen's
// resolution as its form chose it.
class TFont : public TObject {
public:
    // Height in pixels at PixelsPerInch, with its sign.
    [[nodiscard]] int ScreenHeight() const;

    std::string Name = "MS Sans Serif";
    int Height = -11;
    int PixelsPerInch = DesignPixelsPerInch;
    TColor Color = clWindowText;
    unsigned Style = 0;

    [[nodiscard]] bool Has(TFontStyle Wanted) const { return (Style & unsigned(Wanted)) != 0; }
};

}
