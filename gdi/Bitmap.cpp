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

// A long block is filled with string stores, by which the processor writes whole cache lines without
// reading them first, as no loop of stores can: on Linux by memset where the colour's four bytes are
// equal, as white's are; elsewhere, and for other colours, by the instruction itself, since memset may
// be a plain loop (Wine's is). Starting one costs more than a short block takes.
void FillPixels(Color* pixels, std::size_t count, Color color)
{
#if !defined(_WIN32)
    const auto byte = static_cast<unsigned char>(color);
    if (color == byte * 0x01010101u) {
        std::memset(pixels, byte, count * sizeof(Color));
        return;
    }
#endif
#if defined(__GNUC__) && (defined(__i386__) || defined(__x86_64__))
    if (count >= 1024) {
        asm volatile("rep stosl" : "+D"(pixels), "+c"(count) : "a"(color) : "memory");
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
