#pragma once

#include "gdi/ClipRect.h"

#include <cstdint>

namespace gdi {

// Calls plot(x, y) for each pixel of the one-pixel line from (x0, y0) to (x1, y1) that lies in clip.
// A line lights one pixel per column when |dx| >= |dy| and one per row otherwise, each the pixel nearest
// the ideal line; where the line passes exactly halfway, the pixel with the smaller coordinate wins.
// The start pixel is lit and the end pixel is not, so B to A lights A to B's pixels but for the ends.
template <typename Plot>
void ForEachLinePixel(int x0, int y0, int x1, int y1, ClipRect clip, Plot&& plot);

namespace detail {

__extension__ using Int128 = __int128;

inline std::int64_t FloorDivide(Int128 numerator, std::int64_t denominator)
{
    Int128 quotient = numerator / denominator;
    if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0)))
        --quotient;
    return std::int64_t(quotient);
}

// Steps the major coordinate a from a0 towards a0 + da (excluded), only over [majorLow, majorHigh), and
// emits the minor coordinate b0 + nearest(t * db / |da|), t being the steps taken, ties going down.
// Requires da != 0 and |db| <= |da|. With D = |da| the minor offset is floor((2 t db + D - 1) / 2D), kept
// as a quotient and a remainder so that each step is one addition.
template <typename Emit>
void WalkMajorAxis(std::int64_t a0, std::int64_t b0, std::int64_t da, std::int64_t db,
    std::int64_t majorLow, std::int64_t majorHigh, Emit&& emit)
{
    const std::int64_t step = da > 0 ? 1 : -1;
    const std::int64_t length = da * step;
    const std::int64_t twiceLength = 2 * length;
    const std::int64_t increment = 2 * db;

    std::int64_t first = step > 0 ? majorLow - a0 : a0 - (majorHigh - 1);
    std::int64_t last = step > 0 ? (majorHigh - 1) - a0 : a0 - majorLow;
    if (first < 0)
        first = 0;
    if (last > length - 1)
        last = length - 1;
    if (first > last)
        return;

    std::int64_t quotient = 0;
    std::int64_t remainder = length - 1;
    if (first != 0) {
        Int128 numerator = Int128(2) * first * db + (length - 1);
        quotient = FloorDivide(numerator, twiceLength);
        remainder = std::int64_t(numerator - Int128(quotient) * twiceLength);
    }

    for (std::int64_t t = first; t <= last; ++t) {
        emit(a0 + step * t, b0 + quotient);
        remainder += increment;
        if (remainder >= twiceLength) {
            remainder -= twiceLength;
            ++quotient;
        } else if (remainder < 0) {
            remainder += twiceLength;
            --quotient;
        }
    }
}

}

template <typename Plot>
void ForEachLinePixel(int x0, int y0, int x1, int y1, ClipRect clip, Plot&& plot)
{
    const std::int64_t dx = std::int64_t(x1) - x0;
    const std::int64_t dy = std::int64_t(y1) - y0;
    if (dx == 0 && dy == 0)
        return;

    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    if (adx >= ady) {
        detail::WalkMajorAxis(x0, y0, dx, dy, clip.left, clip.right, [&](std::int64_t x, std::int64_t y) {
            if (y >= clip.top && y < clip.bottom)
                plot(int(x), int(y));
        });
    } else {
        detail::WalkMajorAxis(y0, x0, dy, dx, clip.top, clip.bottom, [&](std::int64_t y, std::int64_t x) {
            if (x >= clip.left && x < clip.right)
                plot(int(x), int(y));
        });
    }
}

}
