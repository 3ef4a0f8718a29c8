// SPDX-License-Identifier: MIT
#include "vcl/TColor.h"

#include <array>
#include <functional>
#include <utility>

namespace vcl {

// Turns stored colour values and names into RGB colours, asking the source held in SystemColors
// for system colours and falling back to fixed classic ones while it is empty.
gdi::Color ClassicSystemColor(TColor color)
{
    return color == clBtnFace ? gdi::Rgb(240, 240, 240) : gdi::Black;
}

namespace {

std::function<gdi::Color(TColor)> SystemColors;

}

void SetSystemColors(std::function<gdi::Color(TColor)> Source)
{
    SystemColors = std::move(Source);
}

gdi::Color ColorToRGB(TColor color)
{
    if (IsSystemColor(color))
        return SystemColors ? SystemColors(color) : ClassicSystemColor(color);
    // Red is the lowest byte, so 0x00FF8000 gives Rgb(0, 128, 255); a top byte other than 0x80
    // lands here too and is dropped.
    const auto value = std::uint32_t(color);
    return gdi::Rgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

std::optional<TColor> IdentToColor(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, TColor>, 4> Names {{
        {"clBlack", clBlack},
        {"clWhite", clWhite},
        {"clWindowText", clWindowText},
        {"clBtnFace", clBtnFace},
    }};
    for (const auto& [ident, color] : Names) {
        if (ident == name)
            return color;
    }
    return std::nullopt;
}

}
