// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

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

// The smallest box that holds the vertices: left, top, right, bottom, all included. Every triangle
// under a triangle lies in its box, as a midpoint lies between its ends.
[[nodiscard]] inline std::array<std::int32_t, 4> Box(const Triangle& t)
{
    return {std::min({t[0], t[2], t[4]}), std::min({t[1], t[3], t[5]}), std::max({t[0], t[2], t[4]}),
        std::max({t[1], t[3], t[5]})};
}

// The cut: a triangle whose vertices lie within a 3 x 3 pixel box lights the same pixels at every
// number of levels under it from CutLevels on.
constexpr std::int64_t CutLevels = 2;
[[nodiscard]] inline bool WithinCut(const Triangle& t)
{
    const std::array<std::int32_t, 4> box = Box(t);
    return box[2] - box[0] <= 2 && box[3] - box[1] <= 2;
}

}
