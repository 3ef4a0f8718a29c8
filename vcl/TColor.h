// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Color.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace vcl {

// 0x00BBGGRR for a plain colour; 0x80 in the top byte marks one of the system's colours by index.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clWindowText = TColor(0x80000008);
constexpr TColor clBtnFace = TColor(0x8000000F);

// A plain colour's own value; a system colour's as the running window system has it, or as a light
// classic desktop has it where none runs.
[[nodiscard]] gdi::Color ColorToRGB(TColor color);
[[nodiscard]] gdi::Color ClassicSystemColor(TColor color);
// Where system colours come from: the running window system, set by the application while it runs.
void SetSystemColors(std::function<gdi::Color(TColor)> Source);
[[nodiscard]] constexpr bool IsSystemColor(TColor color)
{
    return (std::uint32_t(color) & 0xFF000000u) == 0x80000000u;
}
constexpr TColor RGBToColor(gdi::Color color)
{
    return TColor(((color >> 16) & 0xFF) | (color & 0xFF00) | ((color & 0xFF) << 16));
}

// The colour a stored description names, such as "clBtnFace".
std::optional<TColor> IdentToColor(std::string_view name);

}
