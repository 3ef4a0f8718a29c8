// SPDX-License-Identifier: MIT
#include "gdi/Bitmap.h"

#include <algorithm>
#include <stdexcept>

namespace gdi {

namespace {

// Keeps a bitmap's byte size well inside what an allocation and a 32-bit pixel index can hold.
constexpr std::size_t MaxPixels = std::size_t(1) << 28;

}

Bitmap::Bitmap(int width, int height, Color fill)
    : m_width(std::max(width, 0))
    , m_height(std::max(height, 0))
{
    if (m_height != 0 && std::size_t(m_width) > MaxPixels / std::size_t(m_height))
        throw std::length_error("Bitmap is too large");
    m_pixels.assign(std::size_t(m_width) * std::size_t(m_height), fill);
}

}
