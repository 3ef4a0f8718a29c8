// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Color.h"
#include "gdi/Rect.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace gdi {

namespace detail {

// The walk of every line, t steps along its major axis, the minor coordinate having moved by
// floor((2 t rise + c) / 2 length) towards the end, rise being how far it moves in all and c
// length - 1 where it grows, length where it falls: the nearest pixel, a half going to the smaller
// coordinate. rest is that numerator's remainder at the first step, from 0 to 2 length - 1;
// step(moves) lights the pixel, steps on, across as well where moves is set, and tells whether the
// walk goes on. The remainder is kept less 2 length, so that its sign tells a move.
template <typename Int, typename Step>
void Walk(Int rest, Int rise, Int length, Step&& step)
{
    const Int by = 2 * rise;
    const Int twice = 2 * length;
    Int over = rest - twice;
    bool more = true;
    while (more) {
        over += by;
        const bool moves = over >= 0;
        if (moves)
            over -= twice;
        more = step(moves);
    }
}

// Steps the major coordinate a from a0 towards a0 + da (excluded), only over [majorLow, majorHigh), and
// emits the minor coordinate Walk gives it for a change of db in all. Requires da != 0 and
// |db| <= |da|. The first step inside is found by dividing: the product 2 t |db| can pass 64 bits, so t
// is split at 2^20, and with 0 <= t <= length <= 2^33 every partial sum fits.
template <typename Emit>
void WalkMajorAxis(std::int64_t a0, std::int64_t b0, std::int64_t da, std::int64_t db, std::int64_t majorLow,
    std::int64_t majorHigh, Emit&& emit)
{
    assert(da != 0);
    const std::int64_t step = da > 0 ? 1 : -1;
    const std::int64_t across = db < 0 ? -1 : 1;
    const std::int64_t length = da * step;
    const std::int64_t rise = db * across;

    const std::int64_t first = std::max<std::int64_t>(0, step > 0 ? majorLow - a0 : a0 - (majorHigh - 1));
    const std::int64_t last = std::min<std::int64_t>(length - 1, step > 0 ? (majorHigh - 1) - a0 : a0 - majorLow);
    if (first > last)
        return;

    constexpr int split = 20;
    constexpr std::int64_t unit = std::int64_t(1) << split;
    const std::int64_t twice = 2 * length;
    const std::int64_t high = (first >> split) * 2 * rise;
    const std::int64_t low = high % twice * unit + (first & (unit - 1)) * 2 * rise + (db < 0 ? length : length - 1);
    std::int64_t a = a0 + step * first;
    std::int64_t b = b0 + across * (high / twice * unit + low / twice);
    std::int64_t count = last - first + 1;
    Walk(low % twice, rise, length, [&](bool moves) {
        emit(a, b);
        a += step;
        b += moves ? across : 0;
        return --count > 0;
    });
}

}

// Calls plot(x, y) for each pixel of the one-pixel line from (x0, y0) to (x1, y1) that lies in clip.
// A line lights one pixel per column when |dx| >= |dy| and one per row otherwise, each the pixel nearest
// the ideal line; where the line passes exactly halfway, the pixel with the smaller coordinate wins.
// The start pixel is lit and the end pixel is not, so B to A lights A to B's pixels but for the ends.
template <typename Plot>
void ForEachLinePixel(int x0, int y0, int x1, int y1, Rect clip, Plot&& plot)
{
    if (x0 == x1 && y0 == y1)
        return;
    const std::int64_t dx = std::int64_t(x1) - x0;
    const std::int64_t dy = std::int64_t(y1) - y0;
    if ((dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy)) {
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

// Calls plot(position) for each pixel ForEachLinePixel gives the line from (x0, y0) to (x1, y1), both
// ends inside a picture whose rows are stride pixels apart, position being start moved by the pixel's
// distance from the start pixel in pixels of that picture. Nothing is clipped, and every difference
// fits in an int, which a 32-bit processor holds in one register, so such a line costs less.
template <typename Position, typename Plot>
void ForEachInsidePixel(int x0, int y0, int x1, int y1, std::ptrdiff_t stride, Position start, Plot plot)
{
    if (x0 == x1 && y0 == y1)
        return;
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const int longX = dx < 0 ? -dx : dx;
    const int longY = dy < 0 ? -dy : dy;
    const bool flat = longX >= longY;
    const int length = flat ? longX : longY;
    const int minorChange = flat ? dy : dx;
    const std::ptrdiff_t straight = flat ? (dx > 0 ? 1 : -1) : (dy > 0 ? stride : -stride);
    const std::ptrdiff_t diagonal = straight + (minorChange < 0 ? -1 : 1) * (flat ? stride : 1);
    // The plot is copied into the step, so that the compiler keeps what it holds in registers: held by
    // reference, a pixel written might change it.
    Position at = start;
    detail::Walk(minorChange < 0 ? length : length - 1, flat ? longY : longX, length,
        [&at, end = start + std::ptrdiff_t(dy) * stride + dx, straight, diagonal, plot](bool moves) {
            plot(at);
            at += moves ? diagonal : straight;
            return at != end;
        });
}

// Writes color to the pixels ForEachLinePixel gives the line from (x0, y0) to (x1, y1) that lie in a
// width x height bitmap whose first pixel is bits, row after row with no padding.
inline void WriteLine(Color* bits, int width, int height, int x0, int y0, int x1, int y1, Color color)
{
    const auto inside = [width, height](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height; };
    const auto stride = std::size_t(width);
    if (inside(x0, y0) && inside(x1, y1)) {
        Color* start = bits + std::size_t(y0) * stride + std::size_t(x0);
        // A line along a row is filled, as the triangle's horizontal edges are.
        if (y0 == y1) {
            std::fill(x1 > x0 ? start : start - (x0 - x1 - 1), x1 > x0 ? start + (x1 - x0) : start + 1, color);
            return;
        }
        ForEachInsidePixel(x0, y0, x1, y1, std::ptrdiff_t(stride), start, [color](Color* pixel) { *pixel = color; });
        return;
    }
    ForEachLinePixel(x0, y0, x1, y1, Rect {0, 0, width, height},
        [bits, stride, color](int x, int y) { bits[std::size_t(y) * stride + std::size_t(x)] = color; });
}

}
