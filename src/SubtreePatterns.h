// SPDX-License-Identifier: MIT
#pragma once

#include "Triangle.h"

#include <cstdint>
#include <vector>

namespace subdivision {

// The pixels of small subtrees, kept by shape. The triangles some levels under a triangle, moved by even
// numbers of pixels, are those under the moved triangle, ties of the rounding included, and light the
// same pixels moved along; so the pixels under each shape are drawn once for each number of levels, as
// rows of bits from the even corner at or above and left of its box, and put in wherever the triangle
// lies wholly inside the picture. A triangle Side or more pixels across is split into its corners.
class SubtreePatterns {
public:
    static constexpr std::int32_t Side = 32;

    SubtreePatterns();

    // Adds the pixels of the triangles below levels under t.
    void Add(gdi::PixelSet& pixels, const Triangle& t, std::int64_t below);

    [[nodiscard]] int Kept() const { return m_kept; }

private:
    const std::uint32_t* Rows(std::uint64_t key, const Triangle& shape, std::int64_t below, int count);

    static constexpr int SlotBits = 8;
    static constexpr int Slots = 1 << SlotBits;
    // No key has all bits set: a shape's coordinates take 30 bits, the levels below fewer than 32.
    static constexpr std::uint64_t Empty = ~std::uint64_t(0);

    std::vector<std::uint64_t> m_keys;
    // Where each slot's rows start in m_rows, which holds each kept pattern's rows, as many as its
    // shape is high, one pattern after another: no more memory is written than the patterns take.
    std::vector<std::uint32_t> m_starts;
    std::vector<std::uint32_t> m_rows;
    int m_kept = 0;
};

}
