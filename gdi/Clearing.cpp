// SPDX-License-Identifier: MIT
#include "gdi/Clearing.h"

#include "gdi/Bitmap.h"
#include "gdi/LinePixels.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace gdi {

namespace {

// Pixel for pixel, writing a line costs many times what a fill's stores cost, so the listed lines
// stop at a sixteenth of the pixels.
constexpr std::size_t ListedShare = 16;
constexpr std::size_t MostListedLines = 1024;

}

Clearing::Clearing(Bitmap& bitmap)
    : m_bitmap(bitmap)
{
    // The list's room is taken with the bitmap, so that a first drawing takes no memory of its own.
    m_lines.reserve(MostListedLines);
}

std::optional<Clearing::Fill> Clearing::Take()
{
    Forget();
    return std::exchange(m_owed, std::nullopt);
}

void Clearing::EndList()
{
    Settle();
    Forget();
}

void Clearing::Forget()
{
    m_written.reset();
    m_lines.clear();
    m_listedPixels = 0;
}

void Clearing::List(std::span<const Point> polyline)
{
    if (!m_written)
        return;
    const std::size_t room = std::size_t(m_bitmap.Width()) * std::size_t(m_bitmap.Height()) / ListedShare;
    // The difference of two ints in 32 bits without a sign, which a 32-bit processor holds in one
    // register.
    const auto apart = [](int a, int b) {
        return a < b ? std::uint32_t(b) - std::uint32_t(a) : std::uint32_t(a) - std::uint32_t(b);
    };
    for (std::size_t i = 1; i < polyline.size(); ++i) {
        const Point from = polyline[i - 1];
        const Point to = polyline[i];
        const std::size_t length = std::max(apart(from.x, to.x), apart(from.y, to.y));
        if (m_lines.size() == MostListedLines || length > room - m_listedPixels) {
            Forget();
            return;
        }
        m_lines.push_back({from, to});
        m_listedPixels += length;
    }
}

// Over a list, a fill of the inside the pixels already hold writes only the listed lines' pixels, and
// then the frame where it differs or a line may have crossed it.
void Clearing::Write()
{
    const Fill fill = *m_owed;
    m_owed.reset();
    const int width = m_bitmap.Width();
    const int height = m_bitmap.Height();
    if (m_written && m_written->inside == fill.inside) {
        Color* const pixels = m_bitmap.ScanLine(0);
        for (const Line& line : m_lines)
            WriteLine(pixels, width, height, line.from.x, line.from.y, line.to.x, line.to.y, fill.inside);
        if (m_written->frame != fill.frame || (!m_lines.empty() && fill.frame != fill.inside))
            WriteFrame(fill.frame);
    } else {
        FillPixels(m_bitmap.ScanLine(0), std::size_t(width) * std::size_t(height), fill.inside);
        if (fill.frame != fill.inside)
            WriteFrame(fill.frame);
    }
    Forget();
    m_written = fill;
}

void Clearing::WriteFrame(Color color)
{
    if (m_bitmap.Width() == 0 || m_bitmap.Height() == 0)
        return;
    // In locals, which a pixel written could alias as far as the compiler knows.
    const auto width = std::size_t(m_bitmap.Width());
    const auto height = std::size_t(m_bitmap.Height());
    Color* pixels = m_bitmap.ScanLine(0);
    FillPixels(pixels, width, color);
    FillPixels(pixels + (height - 1) * width, width, color);
    for (std::size_t y = 1; y + 1 < height; ++y) {
        pixels[y * width] = color;
        pixels[y * width + width - 1] = color;
    }
}

}
