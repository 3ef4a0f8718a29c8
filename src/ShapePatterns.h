// SPDX-License-Identifier: MIT
#pragma once

#include "Triangle.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace subdivision {

// The pixels under small triangles, found once by shape and kept. A triangle's shape is the triangle
// less the even corner at or above and left of its box; moved by even numbers of pixels, a triangle
// has the moved triangles under it, ties of the rounding included, so its pixels move along. A shape
// is kept while its box is under Side pixels across, its pixels some levels under it as rows of bits.
// From its cap on they no longer change: CutLevels for a shape within the cut's box, else one level
// more than its corners' largest cap.
class ShapePatterns {
public:
    static constexpr std::int32_t Side = 32;
    // From a box of Side - 1 the largest side more than halves, less one, a level down, until the cut.
    static constexpr std::int64_t MostCap = 7;

    // A shape's rows: bit i of rows[r] is pixel (i, r) from its even corner.
    struct Rows {
        const std::uint32_t* rows;
        int count;
    };
    // A triangle's shape and its even corner.
    struct Found {
        std::uint32_t shape;
        std::int32_t x, y;
    };

    // Whether a triangle's box from its even corner is small enough for a shape.
    [[nodiscard]] static bool Fits(const Triangle& t);
    [[nodiscard]] Found Find(const Triangle& t);
    [[nodiscard]] std::int64_t Cap(std::uint32_t shape) const { return m_shapes[shape].cap; }
    // The pixels below levels under the shape, below at most its cap; valid until the next call.
    [[nodiscard]] Rows PixelsUnder(std::uint32_t shape, std::int64_t below);

    [[nodiscard]] std::size_t Bytes() const;
    void Forget();

private:
    static constexpr std::uint32_t None = ~std::uint32_t(0);

    struct Shape {
        Triangle triangle;
        std::uint8_t height = 0;
        std::uint8_t cap = 0;
        // One more than where each number of levels' rows start in m_rows, 0 before they are found.
        std::array<std::uint32_t, MostCap + 1> found {};
    };

    [[nodiscard]] std::size_t Slot(std::uint32_t key) const;

    std::vector<Shape> m_shapes;
    // The one hash table: each slot a key and its shape, open addressing, at most half full.
    std::vector<std::array<std::uint32_t, 2>> m_slots;
    std::vector<std::uint32_t> m_rows;
};

}
