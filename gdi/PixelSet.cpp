// SPDX-License-Identifier: MIT
#include "gdi/PixelSet.h"

#include "gdi/LinePixels.h"
#include "gdi/Rect.h"

#include <algorithm>
#include <cstddef>

namespace gdi {

PixelSet::PixelSet(int width, int height)
    : m_width(std::max(width, 0))
    , m_height(std::max(height, 0))
    , m_words((std::size_t(m_width) * std::size_t(m_height) + WordBits - 1) / WordBits, 0)
{
}

bool PixelSet::Empty() const
{
    return std::all_of(m_words.begin(), m_words.end(), [](Word word) { return word == 0; });
}

void PixelSet::AddLine(int x0, int y0, int x1, int y1)
{
    // A line at most two pixels long from inside is its start and the pixel the table names.
    const long long dx = static_cast<long long>(x1) - x0;
    const long long dy = static_cast<long long>(y1) - y0;
    if (dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2 && x0 >= 0 && y0 >= 0 && x0 < m_width && y0 < m_height) {
        if (dx == 0 && dy == 0)
            return;
        Add(x0, y0);
        const detail::ShortLine& line = detail::ShortLines()[std::size_t(dy + 2) * 5 + std::size_t(dx + 2)];
        const int x = x0 + line.secondX;
        const int y = y0 + line.secondY;
        if (x >= 0 && y >= 0 && x < m_width && y < m_height)
            Add(x, y);
        return;
    }
    if (dx >= -detail::MediumLine && dx <= detail::MediumLine && dy >= -detail::MediumLine && dy <= detail::MediumLine
        && x0 >= 0 && y0 >= 0 && x0 < m_width && y0 < m_height && x1 >= 0 && y1 >= 0 && x1 < m_width && y1 < m_height) {
        const detail::LinePattern& pattern
            = detail::LinePatterns()[std::size_t(dy + detail::MediumLine) * detail::MediumSide
                + std::size_t(dx + detail::MediumLine)];
        // The bits of one word are gathered before they are written: pixels along a row fall in one
        // word, and writing it for each would wait on the write before.
        const std::ptrdiff_t start = std::ptrdiff_t(y0) * m_width + x0;
        std::size_t word = std::size_t(start) / WordBits;
        Word bits = 0;
        for (int i = 0; i < pattern.count; ++i) {
            const std::size_t bit
                = std::size_t(start + pattern.y[std::size_t(i)] * std::ptrdiff_t(m_width) + pattern.x[std::size_t(i)]);
            if (bit / WordBits != word) {
                m_words[word] |= bits;
                word = bit / WordBits;
                bits = 0;
            }
            bits |= Word(1) << (bit % WordBits);
        }
        m_words[word] |= bits;
        return;
    }
    ForEachLinePixel(x0, y0, x1, y1, Rect {0, 0, m_width, m_height}, [this](int x, int y) { Add(x, y); });
}

void PixelSet::AddRows(int x, int y, const std::uint32_t* rows, int count)
{
    // A row spans at most two words. What it puts in the second, nothing where it ends in the first, is
    // OR-ed in all the same: a branch on it would be mispredicted, most of all with 32-bit words. Only
    // a row in the last word has no second one, and puts nothing there.
    const std::size_t last = m_words.size() - 1;
    std::size_t bit = std::size_t(y) * std::size_t(m_width) + std::size_t(x);
    for (int r = 0; r < count; ++r, bit += std::size_t(m_width)) {
        const Word row = rows[r];
        const std::size_t word = bit / WordBits;
        const std::size_t shift = bit % WordBits;
        m_words[word] |= row << shift;
        if (word != last)
            m_words[word + 1] |= (row >> 1) >> (WordBits - 1 - shift);
    }
}

void PixelSet::AddSpan(int y, int x0, int x1)
{
    if (y < 0 || y >= m_height)
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, m_width - 1);
    if (x0 > x1)
        return;
    // The span's bits, whole words at a time.
    std::size_t first = std::size_t(y) * std::size_t(m_width) + std::size_t(x0);
    const std::size_t last = std::size_t(y) * std::size_t(m_width) + std::size_t(x1);
    while (first <= last) {
        const std::size_t bit = first % WordBits;
        const std::size_t count = std::min<std::size_t>(WordBits - bit, last - first + 1);
        const Word ones = count == WordBits ? ~Word(0) : ((Word(1) << count) - 1);
        m_words[first / WordBits] |= ones << bit;
        first += count;
    }
}

}
