// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace gdi {

// A pixel as 0xAARRGGBB with the alpha byte always 0xFF, so a row of pixels can be shown as it is.
using Color = std::uint32_t;

constexpr Color Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return 0xFF000000u | (Color(red) << 16) | (Color(green) << 8) | Color(blue);
}

constexpr Color Black = Rgb(0, 0, 0);
constexpr Color White = Rgb(255, 255, 255);

}
