// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace gdi {
class PixelSet;
}

namespace subdivision {

// A triangle of the subdivision in whole pixels: x1, y1, x2, y2, x3, y3.
using Triangle = std::array<std::int32_t, 6>;

// Round((u + v) / 2) in whole numbers: the half-sum, halves going to the even neighbour.
[[nodiscard]] inline std::int32_t Midpoint(std::int32_t u, std::int32_t v)
{
    const std::int32_t sum = u + v;
    const std::int32_t half = sum >> 1;
    if ((sum & 1) == 0)
        return half;
    return (half & 1) == 0 ? half : half + 1;
}

// The corner triangles in the order the recursion visits them: at P1, at P2, at P3, split at the
// edges' midpoints rounded half to even.
[[nodiscard]] inline std::array<Triangle, 3> Corners(const Triangle& t)
{
    const std::int32_t ax = Midpoint(t[0], t[2]), ay = Midpoint(t[1], t[3]);
    const std::int32_t bx = Midpoint(t[2], t[4]), by = Midpoint(t[3], t[5]);
    const std::int32_t cx = Midpoint(t[0], t[4]), cy = Midpoint(t[1], t[5]);
    return {{{t[0], t[1], ax, ay, cx, cy}, {ax, ay, t[2], t[3], bx, by}, {cx, cy, bx, by, t[4], t[5]}}};
}

// Visits the triangles levelsBelow levels under t, in the recursion's order.
template <typename Visit>
void ForEachTriangle(const Triangle& t, std::int64_t levelsBelow, Visit&& visit)
{
    if (levelsBelow == 0) {
        visit(t);
        return;
    }
    for (const Triangle& corner : Corners(t))
        ForEachTriangle(corner, levelsBelow - 1, visit);
}

// The pixels a triangle's edges light, drawn as DrawSegment draws them, moved by (-dx, -dy).
void AddTriangle(gdi::PixelSet& pixels, const Triangle& t, std::int32_t dx = 0, std::int32_t dy = 0);

}
