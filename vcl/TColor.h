// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Color.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vcl {

// 0x00BBGGRR for a plain colour; 0x80 in the top byte marks one of the system's colours by index.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clWindowText = TColor(0x80000008);
constexpr TColor clBtnFace = TColor(0x8000000F);

gdi::Color ColorToRGB(TColor color);
constexpr TColor RGBToColor(gdi::Color color)
{
    return TColor(((color >> 16) & 0xFF) | (color & 0xFF00) | ((color & 0xFF) << 16));
}

// The colour a stored description names, such as "clBtnFace".
std::optional<TColor> IdentToColor(std::string_view name);

}
