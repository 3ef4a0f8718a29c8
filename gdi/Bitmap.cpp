// SPDX-License-Identifier: MIT
#include "gdi/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace gdi {

namespace {

// Keeps a bitmap's byte size well inside what an allocation and a 32-bit pixel index can hold.
constexpr std::size_t MaxPixels = std::size_t(1) << 28;

}

// On Linux, where the colour's four bytes are equal, as white's are, memset fills with the processor's
// fastest stores; elsewhere the compiler's loop does, as a system's memset may be a plain loop (Wine's
// is).
void FillPixels(Color* pixels, std::size_t count, Color color)
{
#if !defined(_WIN32)
    const auto byte = static_cast<unsigned char>(color);
    if (color == byte * 0x01010101u) {
        std::memset(pixels, byte, count * sizeof(Color));
        return;
    }
#endif
    std::fill_n(pixels, count, color);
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
