// SPDX-License-Identifier: MIT
#include "SubtreePatterns.h"

#include "gdi/LinePixels.h"
#include "gdi/PixelSet.h"
#include "gdi/Rect.h"

#include <algorithm>
#include <cassert>

namespace subdivision {

SubtreePatterns::SubtreePatterns()
    : m_keys(Slots, Empty)
    , m_starts(Slots)
{
}

void SubtreePatterns::Add(gdi::PixelSet& pixels, const Triangle& t, std::int64_t below)
{
    const std::int32_t left = std::min({t[0], t[2], t[4]}), right = std::max({t[0], t[2], t[4]});
    const std::int32_t top = std::min({t[1], t[3], t[5]}), bottom = std::max({t[1], t[3], t[5]});
    const std::int32_t x = left - (left & 1), y = top - (top & 1);
    if (right - x >= Side || bottom - y >= Side || x < 0 || y < 0 || right >= pixels.Width()
        || bottom >= pixels.Height()) {
        if (below == 0) {
            AddTriangle(pixels, t);
            return;
        }
        for (const Triangle& corner : Corners(t))
            Add(pixels, corner, below - 1);
        return;
    }
    assert(below < (std::int64_t(1) << 32) && "the levels below and the shape make the key");
    std::uint64_t key = std::uint64_t(below);
    for (std::size_t i = 0; i < 6; ++i)
        key = (key << 5) | std::uint64_t(t[i] - (i % 2 == 0 ? x : y));
    const int count = bottom - y + 1;
    const std::uint32_t* rows = Rows(key, {t[0] - x, t[1] - y, t[2] - x, t[3] - y, t[4] - x, t[5] - y}, below, count);
    pixels.AddRows(x, y, rows, count);
}

// The rows of a shape's pixels below levels under it, drawn where they are not kept yet. Once the table
// is three quarters full it is emptied, which bounds its memory whatever is drawn.
const std::uint32_t* SubtreePatterns::Rows(std::uint64_t key, const Triangle& shape, std::int64_t below, int count)
{
    std::size_t slot = std::size_t((key * 0x9E3779B97F4A7C15ull) >> (64 - SlotBits));
    while (m_keys[slot] != key && m_keys[slot] != Empty)
        slot = (slot + 1) % Slots;
    if (m_keys[slot] == key)
        return &m_rows[m_starts[slot]];
    if (m_kept == Slots / 4 * 3) {
        std::fill(m_keys.begin(), m_keys.end(), Empty);
        m_rows.clear();
        m_kept = 0;
        return Rows(key, shape, below, count);
    }
    m_keys[slot] = key;
    ++m_kept;
    // A shape's height is its key's, so every later use of the pattern asks for as many rows.
    m_starts[slot] = std::uint32_t(m_rows.size());
    m_rows.resize(m_rows.size() + std::size_t(count), 0);
    std::uint32_t* rows = &m_rows[m_starts[slot]];
    const auto plot = [rows](int px, int py) { rows[py] |= std::uint32_t(1) << px; };
    ForEachTriangle(shape, below, [&](const Triangle& t) {
        const gdi::Rect box {0, 0, Side, count};
        gdi::ForEachLinePixel(t[0], t[1], t[2], t[3], box, plot);
        gdi::ForEachLinePixel(t[2], t[3], t[4], t[5], box, plot);
        gdi::ForEachLinePixel(t[4], t[5], t[0], t[1], box, plot);
    });
    return rows;
}

}
