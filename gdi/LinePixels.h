// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Color.h"
#include "gdi/Rect.h"

#include <algorithm>
#include <array>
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

// Writes color to the pixels ForEachLinePixel gives the line from (x0, y0) to (x1, y1), both ends
// inside a bitmap whose first pixel is bits and whose rows are stride pixels apart. No pixel is clipped,
// so a line this walks costs less than one ForEachLinePixel walks.
inline void WriteLineInside(Color* bits, std::size_t stride, int x0, int y0, int x1, int y1, Color color);

// Writes color to the pixels ForEachLinePixel gives the line from (x0, y0) to (x1, y1) that lie in a
// width x height bitmap whose first pixel is bits, row after row with no padding.
inline void WriteLine(Color* bits, int width, int height, int x0, int y0, int x1, int y1, Color color);

namespace detail {

struct Division {
    std::int64_t quotient;
    std::int64_t remainder;
};

// floor(numerator / denominator) and the remainder in [0, denominator), for a positive denominator.
constexpr Division FloorDivide(std::int64_t numerator, std::int64_t denominator)
{
    Division result {numerator / denominator, numerator % denominator};
    if (result.remainder < 0) {
        --result.quotient;
        result.remainder += denominator;
    }
    return result;
}

// How far the minor coordinate has moved t steps along a line of this length whose minor coordinate
// changes by db in all: t * db / length rounded to the nearest, halves going down, that is
// floor((2 t db + length - 1) / 2 length), with its remainder. The product can pass 64 bits, so t is
// split at 2^20: with 0 <= t <= length <= 2^33 and |db| <= length every partial sum fits.
constexpr Division MinorOffset(std::int64_t t, std::int64_t db, std::int64_t length)
{
    constexpr int split = 20;
    const std::int64_t divisor = 2 * length;
    const std::int64_t increment = 2 * db;
    const Division high = FloorDivide((t >> split) * increment, divisor);
    const Division low = FloorDivide(
        high.remainder * (std::int64_t(1) << split) + (t & ((std::int64_t(1) << split) - 1)) * increment + (length - 1),
        divisor);
    return {high.quotient * (std::int64_t(1) << split) + low.quotient, low.remainder};
}

// Steps the major coordinate a from a0 towards a0 + da (excluded), only over [majorLow, majorHigh), and
// emits the minor coordinate b0 + nearest(t * db / |da|), t being the steps taken, ties going down.
// Requires da != 0 and |db| <= |da|. With D = |da| the minor offset is floor((2 t db + D - 1) / 2D), kept
// as a quotient and a remainder so that each step is one addition.
template <typename Emit>
void WalkMajorAxis(std::int64_t a0, std::int64_t b0, std::int64_t da, std::int64_t db, std::int64_t majorLow,
    std::int64_t majorHigh, Emit&& emit)
{
    assert(da != 0);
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
        const Division offset = MinorOffset(first, db, length);
        quotient = offset.quotient;
        remainder = offset.remainder;
    }

    // The steps in 32 bits where every value fits, as it does for any line shorter than 2^29: the
    // remainder stays below 4 * length and every coordinate emitted lies within the ends' ints. On a
    // 32-bit processor that halves the work of a step.
    const auto steps = [&](auto zero) {
        using Int = decltype(zero);
        const Int majorStep = Int(step);
        const Int twice = Int(twiceLength);
        const Int by = Int(increment);
        const Int b = Int(b0);
        Int a = Int(a0 + step * first);
        Int offset = Int(quotient);
        Int rest = Int(remainder);
        for (Int count = Int(last - first + 1); count > 0; --count) {
            emit(a, b + offset);
            a += majorStep;
            rest += by;
            if (rest >= twice) {
                rest -= twice;
                ++offset;
            } else if (rest < 0) {
                rest += twice;
                --offset;
            }
        }
    };
    if (length < (std::int64_t(1) << 29))
        steps(std::int32_t(0));
    else
        steps(std::int64_t(0));
}

// Where the second pixel of each line at most two pixels long lies from its first, by the line's dx
// and dy (index (dy + 2) * 5 + dx + 2), found by walking each; a line one pixel long names its start.
// Such lines are by far the most common, and a table lets a canvas draw them without a loop, whose
// one or two steps cost more in mispredicted branches than they draw.
struct ShortLine {
    int secondX;
    int secondY;
};

const std::array<ShortLine, 25>& ShortLines();

// The pixels of every line whose dx and dy are at most MediumLine either way, from (0, 0), found by
// walking each, by index (dy + MediumLine) * MediumSide + dx + MediumLine. A pixel set takes such a
// line, the common one at middle levels, without the walk's setup and branches.
constexpr int MediumLine = 15;
constexpr std::size_t MediumSide = 2 * MediumLine + 1;
struct LinePattern {
    int count;
    std::array<std::int8_t, MediumLine> x;
    std::array<std::int8_t, MediumLine> y;
};

const std::array<LinePattern, MediumSide * MediumSide>& LinePatterns();

// Lines from this length to LongestCountedLine have each pixel found on its own, by a multiplication
// that is exact up to that length; no pixel waits on the one before or branches on it. Shorter lines
// are walked step by step, which costs less to set up.
constexpr int ShortestCountedLine = 32;
constexpr int LongestCountedLine = 1024;

// The pixels of a line of length steps along its major axis whose minor coordinate changes by
// minorChange in all, from start on; each step moves by major, and by minor (the sign of minorChange
// taken) where the minor coordinate moves.
void WriteCountedLine(
    Color* start, std::ptrdiff_t major, std::ptrdiff_t minor, int length, int minorChange, Color color);

// The same pixels with one pointer: each step moves it by major, and by minor where the remainder
// reaches twice the length. A falling minor coordinate is walked as a rising one from the mirrored
// remainder, so that one test serves both. The steps need only eight values, which a 32-bit processor
// holds nearly all in registers.
inline void WriteSteppedLine(
    Color* start, std::ptrdiff_t major, std::ptrdiff_t minor, int length, int minorChange, Color color)
{
    const int twice = 2 * length;
    const int by = 2 * (minorChange < 0 ? -minorChange : minorChange);
    int rest = minorChange < 0 ? length : length - 1;
    Color* pixel = start;
    for (int count = length; count > 0; --count) {
        *pixel = color;
        pixel += major;
        rest += by;
        const bool carry = rest >= twice;
        pixel += carry ? minor : 0;
        rest -= carry ? twice : 0;
    }
}

}

// With both ends in the bitmap every difference fits in an int, which a 32-bit processor holds in one
// register.
inline void WriteLineInside(Color* bits, std::size_t stride, int x0, int y0, int x1, int y1, Color color)
{
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const int longX = dx < 0 ? -dx : dx;
    const int longY = dy < 0 ? -dy : dy;
    const bool flat = longX >= longY;
    const int length = flat ? longX : longY;
    if (length == 0)
        return;
    Color* start = bits + std::size_t(y0) * stride + std::size_t(x0);
    if (dy == 0) {
        Color* first = dx > 0 ? start : start - (longX - 1);
        std::fill(first, first + longX, color);
        return;
    }
    const auto row = static_cast<std::ptrdiff_t>(stride);
    const int minorChange = flat ? dy : dx;
    const std::ptrdiff_t major = flat ? (dx > 0 ? 1 : -1) : (dy > 0 ? row : -row);
    const std::ptrdiff_t across = flat ? row : 1;
    const std::ptrdiff_t minor = minorChange < 0 ? -across : across;
    if (length >= detail::ShortestCountedLine && length <= detail::LongestCountedLine)
        detail::WriteCountedLine(start, major, minor, length, minorChange, color);
    else
        detail::WriteSteppedLine(start, major, minor, length, minorChange, color);
}

// A line between two pixels of the bitmap needs no clipping.
inline void WriteLine(Color* bits, int width, int height, int x0, int y0, int x1, int y1, Color color)
{
    const auto inside = [width, height](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height; };
    const auto stride = std::size_t(width);
    if (inside(x0, y0) && inside(x1, y1)) {
        WriteLineInside(bits, stride, x0, y0, x1, y1, color);
        return;
    }
    ForEachLinePixel(x0, y0, x1, y1, Rect {0, 0, width, height},
        [bits, stride, color](int x, int y) { bits[std::size_t(y) * stride + std::size_t(x)] = color; });
}

template <typename Plot>
void ForEachLinePixel(int x0, int y0, int x1, int y1, Rect clip, Plot&& plot)
{
    const std::int64_t dx = std::int64_t(x1) - x0;
    const std::int64_t dy = std::int64_t(y1) - y0;
    if (dx == 0 && dy == 0)
        return;

    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    if (adx >= ady) {
        detail::WalkMajorAxis(x0, y0, dx, dy, clip.left, clip.right, [&](auto x, auto y) {
            if (y >= clip.top && y < clip.bottom)
                plot(int(x), int(y));
        });
    } else {
        detail::WalkMajorAxis(y0, x0, dy, dx, clip.top, clip.bottom, [&](auto y, auto x) {
            if (x >= clip.left && x < clip.right)
                plot(int(x), int(y));
        });
    }
}

}
