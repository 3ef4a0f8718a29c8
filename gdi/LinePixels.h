// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Color.h"
#include "gdi/Rect.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace gdi {

// Calls plot(x, y) for each pixel of the one-pixel line from (x0, y0) to (x1, y1) that lies in clip.
// A line lights one pixel per column when |dx| >= |dy| and one per row otherwise, each the pixel nearest
// the ideal line; where the line passes exactly halfway, the pixel with the smaller coordinate wins.
// The start pixel is lit and the end pixel is not, so B to A lights A to B's pixels but for the ends.
template <typename Plot>
void ForEachLinePixel(int x0, int y0, int x1, int y1, Rect clip, Plot&& plot);

// Calls plot(position) for each pixel ForEachLinePixel gives the line from (x0, y0) to (x1, y1), both
// ends inside a picture whose rows are stride pixels apart, position being start moved by the pixel's
// distance from the start pixel in pixels of that picture. Nothing is clipped, so such a line costs
// less.
template <typename Position, typename Plot>
void ForEachInsidePixel(int x0, int y0, int x1, int y1, std::ptrdiff_t stride, Position start, Plot plot);

// Writes color to the pixels ForEachLinePixel gives the line from (x0, y0) to (x1, y1) that lie in a
// width x height bitmap whose first pixel is bits, row after row with no padding.
inline void WriteLine(Color* bits, int width, int height, int x0, int y0, int x1, int y1, Color color);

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

// The walk of a line inside a picture, both ends in it: the length of its major axis, how far the
// minor coordinate moves, its first remainder (Walk), and in pixels of the picture the distance to
// its end pixel and the step along the major axis alone and together with the minor one.
struct InsideLine {
    int length;
    int rise;
    int rest;
    std::ptrdiff_t end;
    std::ptrdiff_t straight;
    std::ptrdiff_t diagonal;
};

inline InsideLine InsideLineOf(int x0, int y0, int x1, int y1, std::ptrdiff_t stride)
{
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const int longX = dx < 0 ? -dx : dx;
    const int longY = dy < 0 ? -dy : dy;
    const bool flat = longX >= longY;
    const int length = flat ? longX : longY;
    const int minorChange = flat ? dy : dx;
    const std::ptrdiff_t major = flat ? (dx > 0 ? 1 : -1) : (dy > 0 ? stride : -stride);
    const std::ptrdiff_t minor = (minorChange < 0 ? -1 : 1) * (flat ? stride : 1);
    return {length, flat ? longY : longX, minorChange < 0 ? length : length - 1, std::ptrdiff_t(dy) * stride + dx,
        major, major + minor};
}

#if defined(__GNUC__) && defined(__i386__) && defined(__SSE2__)
// Walk's steps for WriteLine on a 32-bit x86 processor, its seven general registers holding the walk
// and an SSE register the colour. Compiled from Walk, one value or two stay in memory, and a load in
// the loop, behind stores that miss the cache, slows a long line by a sixth to a third: the Windows
// build's redraw of the form at depth 1 took 2.9 us where this takes 2.2, at depth 6 29.1 for 27.9.
[[gnu::noinline, gnu::regparm(3)]] inline void WriteInside(
    Color* at, int x0, int y0, int x1, int y1, std::ptrdiff_t stride, Color color)
{
    const InsideLine line = InsideLineOf(x0, y0, x1, y1, stride);
    Color* const end = at + line.end;
    int over = line.rest - 2 * line.length;
    const int by = 2 * line.rise;
    const int twice = 2 * line.length;
    const std::ptrdiff_t straight = line.straight * std::ptrdiff_t(sizeof(Color));
    const std::ptrdiff_t diagonal = line.diagonal * std::ptrdiff_t(sizeof(Color));
    asm volatile("1:\n\t"
                 "movd %[color], (%[at])\n\t"
                 "add %[by], %[over]\n\t"
                 "js 2f\n\t"
                 "sub %[twice], %[over]\n\t"
                 "add %[diagonal], %[at]\n\t"
                 "cmp %[end], %[at]\n\t"
                 "jne 1b\n\t"
                 "jmp 3f\n"
                 "2:\n\t"
                 "add %[straight], %[at]\n\t"
                 "cmp %[end], %[at]\n\t"
                 "jne 1b\n"
                 "3:"
                 : [at] "+r"(at), [over] "+r"(over)
                 : [by] "r"(by), [twice] "r"(twice), [end] "r"(end), [straight] "r"(straight), [diagonal] "r"(diagonal),
                 [color] "x"(color)
                 : "memory", "cc");
}
#endif

}

// With both ends in the picture every difference fits in an int, which a 32-bit processor holds in
// one register.
template <typename Position, typename Plot>
void ForEachInsidePixel(int x0, int y0, int x1, int y1, std::ptrdiff_t stride, Position start, Plot plot)
{
    if (x0 == x1 && y0 == y1)
        return;
    const detail::InsideLine line = detail::InsideLineOf(x0, y0, x1, y1, stride);
    // The plot is copied into the step, so that the compiler keeps what it holds in registers: held by
    // reference, a pixel written might change it, and a redraw at depth 1 took 1.2 times as long.
    Position at = start;
    detail::Walk(line.rest, line.rise, line.length,
        [&at, end = start + line.end, straight = line.straight, diagonal = line.diagonal, plot](bool moves) {
            plot(at);
            at += moves ? diagonal : straight;
            return at != end;
        });
}

inline void WriteLine(Color* bits, int width, int height, int x0, int y0, int x1, int y1, Color color)
{
    const auto inside = [width, height](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height; };
    const auto stride = std::size_t(width);
    if (inside(x0, y0) && inside(x1, y1)) {
        Color* start = bits + std::size_t(y0) * stride + std::size_t(x0);
        // A line along a row is filled: with the triangle's horizontal edges walked, a redraw took 1.31
        // times as long at depth 1, 1.48 at depth 4 and 1.30 at depth 6 (BM_Redraw/1, /4, /6).
        if (y0 == y1) {
            std::fill(x1 > x0 ? start : start - (x0 - x1 - 1), x1 > x0 ? start + (x1 - x0) : start + 1, color);
            return;
        }
#if defined(__GNUC__) && defined(__i386__) && defined(__SSE2__)
        detail::WriteInside(start, x0, y0, x1, y1, std::ptrdiff_t(stride), color);
#else
        ForEachInsidePixel(x0, y0, x1, y1, std::ptrdiff_t(stride), start, [color](Color* pixel) { *pixel = color; });
#endif
        return;
    }
    ForEachLinePixel(x0, y0, x1, y1, Rect {0, 0, width, height},
        [bits, stride, color](int x, int y) { bits[std::size_t(y) * stride + std::size_t(x)] = color; });
}

namespace detail {

// Steps the major coordinate a from a0 towards a0 + da (excluded), only over [majorLow, majorHigh), and
// emits the minor coordinate Walk gives it for a change of db in all. Requires da != 0 and
// |db| <= |da|. The first step inside is found by dividing: the product 2 t |db| can pass 64 bits, so t
// is split at 2^20, and with 0 <= t <= length <= 2^33 every partial sum fits.
template <typename Int, typename Emit>
void WalkMajorAxis(Int a0, Int b0, Int da, Int db, Int majorLow, Int majorHigh, Emit&& emit)
{
    assert(da != 0);
    const Int step = da > 0 ? 1 : -1;
    const Int across = db < 0 ? -1 : 1;
    const Int length = da * step;
    const Int rise = db * across;

    const Int first = std::max<Int>(0, step > 0 ? majorLow - a0 : a0 - (majorHigh - 1));
    const Int last = std::min<Int>(length - 1, step > 0 ? (majorHigh - 1) - a0 : a0 - majorLow);
    if (first > last)
        return;

    // A line that starts inside needs no division, for which a 32-bit processor calls a function of
    // its library: found by dividing, a first drawing at depth 10 took 1.5 times as long in the
    // Windows build as on Linux.
    Int rest = db < 0 ? length : length - 1;
    Int moved = 0;
    if (first > 0) {
        constexpr int split = 20;
        const std::int64_t twice = 2 * std::int64_t(length);
        const std::int64_t high = (std::int64_t(first) >> split) * 2 * rise;
        const std::int64_t low = high % twice * (std::int64_t(1) << split)
            + (std::int64_t(first) & ((std::int64_t(1) << split) - 1)) * 2 * rise + rest;
        moved = Int(high / twice * (std::int64_t(1) << split) + low / twice);
        rest = Int(low % twice);
    }

    // The steps in 32 bits where every value fits, as it does for any line shorter than 2^29: the
    // remainder stays below 4 * length and every coordinate emitted lies within the ends' ints. On a
    // 32-bit processor that halves the work of a step.
    const auto steps = [&](auto zero) {
        using Value = decltype(zero);
        Value a = Value(a0) + Value(step) * Value(first);
        Value b = Value(b0) + Value(across) * Value(moved);
        Value count = Value(last) - Value(first) + 1;
        Walk(Value(rest), Value(rise), Value(length), [&](bool moves) {
            emit(a, b);
            a += Value(step);
            b += moves ? Value(across) : Value(0);
            return --count > 0;
        });
    };
    if (length < (Int(1) << 29))
        steps(std::int32_t(0));
    else
        steps(std::int64_t(0));
}

}

template <typename Plot>
void ForEachLinePixel(int x0, int y0, int x1, int y1, Rect clip, Plot&& plot)
{
    if (x0 == x1 && y0 == y1)
        return;
    // Where the ends and the clip lie within 2^28 of 0, every value of the walk's start fits in 32
    // bits, which a 32-bit processor holds in one register.
    const auto near = [](int v) { return v >= -(1 << 28) && v <= (1 << 28); };
    const auto walk = [&](auto zero) {
        using Int = decltype(zero);
        const Int dx = Int(x1) - x0;
        const Int dy = Int(y1) - y0;
        const Int adx = dx < 0 ? -dx : dx;
        const Int ady = dy < 0 ? -dy : dy;
        if (adx >= ady) {
            detail::WalkMajorAxis<Int>(x0, y0, dx, dy, clip.left, clip.right, [&](auto x, auto y) {
                if (y >= clip.top && y < clip.bottom)
                    plot(int(x), int(y));
            });
        } else {
            detail::WalkMajorAxis<Int>(y0, x0, dy, dx, clip.top, clip.bottom, [&](auto y, auto x) {
                if (x >= clip.left && x < clip.right)
                    plot(int(x), int(y));
            });
        }
    };
    if (near(x0) && near(y0) && near(x1) && near(y1) && near(clip.left) && near(clip.top) && near(clip.right)
        && near(clip.bottom))
        walk(std::int32_t(0));
    else
        walk(std::int64_t(0));
}

}
