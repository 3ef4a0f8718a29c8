// SPDX-License-Identifier: MIT
#include "gdi/Bitmap.h"

#include "gdi/LinePixels.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace gdi {

namespace {

// Keeps a bitmap's byte size well inside what an allocation and a 32-bit pixel index can hold.
constexpr std::size_t MaxPixels = std::size_t(1) << 28;

// Pixel for pixel, writing a line costs twelve to seventeen times what string stores cost (0.4 to 0.6
// against 0.035 ns here), so lines of up to a sixteenth of the pixels take about a fill's time at most.
constexpr std::size_t ListedShare = 16;
constexpr std::size_t MostListedLines = 1024;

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
    m_written = {fill, fill};
}

void Bitmap::ListLine(Point from, Point to)
{
    if (!m_listing)
        return;
    const std::int64_t dx = std::int64_t(to.x) - from.x;
    const std::int64_t dy = std::int64_t(to.y) - from.y;
    const auto length = std::size_t(std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy));
    if (m_lines.size() == MostListedLines || length > m_pixels.size() / ListedShare - m_listedPixels) {
        m_listing = false;
        m_owedOrListing = m_owed.has_value();
        return;
    }
    m_lines.push_back({from, to});
    m_listedPixels += length;
}

void Bitmap::EndList()
{
    PayOwedFill();
    m_listing = false;
    m_owedOrListing = false;
}

// Over a list, a fill of the inside the pixels already hold writes only the listed lines' pixels, and
// then the frame where it differs or a line may have crossed it.
void Bitmap::WriteOwedFill() const
{
    const Fill fill = *m_owed;
    m_owed.reset();
    if (m_listing && m_written.inside == fill.inside) {
        for (const Line& line : m_lines)
            WriteLine(m_pixels.data(), m_width, m_height, line.from.x, line.from.y, line.to.x, line.to.y, fill.inside);
        if (m_written.frame != fill.frame || (!m_lines.empty() && fill.frame != fill.inside))
            WriteFrame(fill.frame);
    } else {
        FillPixels(m_pixels.data(), m_pixels.size(), fill.inside);
        if (fill.frame != fill.inside)
            WriteFrame(fill.frame);
    }
    m_listing = true;
    m_owedOrListing = true;
    m_written = fill;
    m_lines.clear();
    m_listedPixels = 0;
}

void Bitmap::WriteFrame(Color color) const
{
    if (m_pixels.empty())
        return;
    Color* pixels = m_pixels.data();
    const std::size_t width = std::size_t(m_width);
    FillPixels(pixels, width, color);
    FillPixels(pixels + m_pixels.size() - width, width, color);
    for (std::size_t y = 1; y + 1 < std::size_t(m_height); ++y) {
        pixels[y * width] = color;
        pixels[y * width + width - 1] = color;
    }
}

}
