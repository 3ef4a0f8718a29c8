// SPDX-License-Identifier: MIT
#include "ShapePatterns.h"

#include "gdi/LinePixels.h"

#include <cassert>
#include <utility>

namespace subdivision {

bool ShapePatterns::Fits(const Triangle& t)
{
    const std::array<std::int32_t, 4> box = Box(t);
    return box[2] - (box[0] & ~1) < Side && box[3] - (box[1] & ~1) < Side;
}

// A shape's coordinates, each under Side, take five bits each: no key is None.
std::size_t ShapePatterns::Slot(std::uint32_t key) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = std::size_t((std::uint64_t(key) * 0x9E3779B97F4A7C15ull) >> 40) & mask;
    while (m_slots[slot][0] != key && m_slots[slot][0] != None)
        slot = (slot + 1) & mask;
    return slot;
}

ShapePatterns::Found ShapePatterns::Find(const Triangle& t)
{
    const std::array<std::int32_t, 4> box = Box(t);
    const std::int32_t x = box[0] & ~1, y = box[1] & ~1;
    const Triangle shape {t[0] - x, t[1] - y, t[2] - x, t[3] - y, t[4] - x, t[5] - y};
    std::uint32_t key = 0;
    for (std::int32_t c : shape) {
        assert(c >= 0 && c < Side && "a shape lies in its box");
        key = key << 5 | std::uint32_t(c);
    }
    if (m_slots.empty())
        m_slots.assign(1024, {None, None});
    if (const std::size_t slot = Slot(key); m_slots[slot][0] == key)
        return {m_slots[slot][1], x, y};

    const auto index = std::uint32_t(m_shapes.size());
    m_shapes.push_back({shape, std::uint8_t(box[3] - y + 1), std::uint8_t(CutLevels), {}});
    if (m_shapes.size() * 2 > m_slots.size()) {
        std::vector<std::array<std::uint32_t, 2>> slots(m_slots.size() * 2, {None, None});
        std::swap(m_slots, slots);
        for (const std::array<std::uint32_t, 2>& kept : slots) {
            if (kept[0] != None)
                m_slots[Slot(kept[0])] = kept;
        }
    }
    m_slots[Slot(key)] = {key, index};
    // The corners of a shape within the cut's box, which may be the shape itself, are found only when
    // their pixels are asked for.
    if (!WithinCut(shape)) {
        std::int64_t cap = 0;
        for (const Triangle& corner : Corners(shape))
            cap = std::max(cap, Cap(Find(corner).shape));
        m_shapes[index].cap = std::uint8_t(cap + 1);
        assert(cap + 1 <= MostCap);
    }
    return {index, x, y};
}

ShapePatterns::Rows ShapePatterns::PixelsUnder(std::uint32_t shape, std::int64_t below)
{
    below = std::min(below, Cap(shape));
    const int count = m_shapes[shape].height;
    if (const std::uint32_t found = m_shapes[shape].found[std::size_t(below)])
        return {&m_rows[found - 1], count};

    std::array<std::uint32_t, Side> rows {};
    const Triangle t = m_shapes[shape].triangle;
    if (below == 0) {
        // The rows as a picture Side pixels across, each pixel one bit.
        const auto plot
            = [&rows](std::ptrdiff_t bit) { rows[std::size_t(bit / Side)] |= std::uint32_t(1) << bit % Side; };
        for (std::size_t from = 0; from < 6; from += 2) {
            const std::size_t to = (from + 2) % 6;
            gdi::ForEachInsidePixel(t[from], t[from + 1], t[to], t[to + 1], Side, t[from + 1] * Side + t[from], plot);
        }
    } else {
        for (const Triangle& corner : Corners(t)) {
            const Found found = Find(corner);
            // Each corner's rows are taken in before the next corner's are found, which may move them.
            const Rows under = PixelsUnder(found.shape, below - 1);
            for (int r = 0; r < under.count; ++r)
                rows[std::size_t(found.y) + std::size_t(r)] |= under.rows[r] << found.x;
        }
    }
    const auto start = std::uint32_t(m_rows.size());
    m_rows.insert(m_rows.end(), rows.begin(), rows.begin() + count);
    m_shapes[shape].found[std::size_t(below)] = start + 1;
    return {&m_rows[start], count};
}

std::size_t ShapePatterns::Bytes() const
{
    return m_shapes.capacity() * sizeof(Shape) + m_slots.capacity() * sizeof(m_slots[0])
        + m_rows.capacity() * sizeof(std::uint32_t);
}

void ShapePatterns::Forget()
{
    m_shapes = std::vector<Shape>();
    m_slots = std::vector<std::array<std::uint32_t, 2>>();
    m_rows = std::vector<std::uint32_t>();
}

}
