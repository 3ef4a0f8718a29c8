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

std::uint32_t ShapePatterns::Find(const Triangle& shape)
{
    std::uint32_t key = 0;
    for (std::int32_t c : shape) {
        assert(c >= 0 && c < Side && "a shape lies in its box");
        key = key << 5 | std::uint32_t(c);
    }
    if (m_slots.empty())
        m_slots.assign(1024, {None, None});
    if (const std::size_t slot = Slot(key); m_slots[slot][0] == key)
        return m_slots[slot][1];

    const auto index = std::uint32_t(m_shapes.size());
    Shape added;
    added.triangle = shape;
    added.height = std::uint8_t(Box(shape)[3] + 1);
    added.cap = std::uint8_t(CutLevels);
    m_shapes.push_back(added);
    if (m_shapes.size() * 2 > m_slots.size()) {
        std::vector<std::array<std::uint32_t, 2>> slots(m_slots.size() * 2, {None, None});
        std::swap(m_slots, slots);
        for (const std::array<std::uint32_t, 2>& kept : slots) {
            if (kept[0] != None)
                m_slots[Slot(kept[0])] = kept;
        }
    }
    m_slots[Slot(key)] = {key, index};
    if (!WithinCut(shape)) {
        FindCorners(index);
        std::int64_t cap = 0;
        for (std::uint32_t corner : m_shapes[index].corners)
            cap = std::max(cap, Cap(corner));
        m_shapes[index].cap = std::uint8_t(cap + 1);
        assert(cap + 1 <= MostCap);
    }
    return index;
}

// The corners of a shape within the cut's box are found only when their pixels are asked for: the
// corners of such a shape may be the shape itself.
void ShapePatterns::FindCorners(std::uint32_t shape)
{
    if (m_shapes[shape].corners[0] != None)
        return;
    const std::array<Triangle, 3> corners = Corners(m_shapes[shape].triangle);
    for (std::size_t i = 0; i < 3; ++i) {
        const std::array<std::int32_t, 4> box = Box(corners[i]);
        const std::int32_t x = box[0] & ~1, y = box[1] & ~1;
        const Triangle& c = corners[i];
        const std::uint32_t found = Find({c[0] - x, c[1] - y, c[2] - x, c[3] - y, c[4] - x, c[5] - y});
        m_shapes[shape].corners[i] = found;
    }
}

ShapePatterns::Rows ShapePatterns::PixelsUnder(std::uint32_t shape, std::int64_t below)
{
    below = std::min(below, Cap(shape));
    const int count = m_shapes[shape].height;
    if (const std::uint32_t start = m_shapes[shape].found[std::size_t(below)])
        return {&m_rows[start], count};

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
        FindCorners(shape);
        const std::array<Triangle, 3> corners = Corners(t);
        for (std::size_t i = 0; i < 3; ++i) {
            const std::array<std::int32_t, 4> box = Box(corners[i]);
            const std::int32_t x = box[0] & ~1, y = box[1] & ~1;
            // Each corner's rows are taken in before the next corner's are found, which may move them.
            const Rows corner = PixelsUnder(m_shapes[shape].corners[i], below - 1);
            for (int r = 0; r < corner.count; ++r)
                rows[std::size_t(y) + std::size_t(r)] |= corner.rows[r] << x;
        }
    }
    // The first row is never a start, so that 0 says none.
    if (m_rows.empty())
        m_rows.push_back(0);
    const auto start = std::uint32_t(m_rows.size());
    m_rows.insert(m_rows.end(), rows.begin(), rows.begin() + count);
    m_shapes[shape].found[std::size_t(below)] = start;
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
