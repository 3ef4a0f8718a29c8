// SPDX-License-Identifier: MIT
#include "gdi/LinePixels.h"

#include <cassert>

namespace gdi {

namespace {

using detail::LongestCountedLine;

// t steps along the major axis of a line of length L the minor offset is floor((2 t |db| + c) / 2L), c
// being L - 1 where the minor coordinate grows and L where it falls (the nearest pixel, a half going to
// the smaller coordinate). The quotient is the numerator times ceil(2^32 / 2L), shifted right by 32:
// rounding the reciprocal up by e < 2L adds numerator * e / 2^32 to the numerator / 2L, too little to
// reach the next whole number while numerator * e stays below 2^32, as it does for numerators below
// 2 L^2 where 4 L^3 <= 2^32, so up to LongestCountedLine.
struct Reciprocals {
    std::array<std::uint32_t, LongestCountedLine + 1> ofTwice;
};

constexpr Reciprocals MakeReciprocals()
{
    Reciprocals table {};
    for (std::uint64_t length = 1; length <= LongestCountedLine; ++length)
        table.ofTwice[length] = std::uint32_t(((std::uint64_t(1) << 32) + 2 * length - 1) / (2 * length));
    return table;
}

constexpr Reciprocals ReciprocalTable = MakeReciprocals();

// Writes count pixels, the t-th at t steps of major and (n + t * increase) * reciprocal >> 32 steps of
// minor from pixel. No pixel waits on the one before or branches on it, as a stepped walk's do.
void CountedWalk(Color* pixel, std::ptrdiff_t major, std::ptrdiff_t minor, std::uint32_t n, std::uint32_t increase,
    std::uint32_t reciprocal, int count, Color color)
{
    const auto offset = [reciprocal](std::uint32_t numerator) {
        return std::ptrdiff_t((std::uint64_t(numerator) * reciprocal) >> 32);
    };
    int t = 0;
    for (; t + 4 <= count; t += 4) {
        pixel[offset(n) * minor] = color;
        pixel[major + offset(n + increase) * minor] = color;
        pixel[2 * major + offset(n + 2 * increase) * minor] = color;
        pixel[3 * major + offset(n + 3 * increase) * minor] = color;
        pixel += 4 * major;
        n += 4 * increase;
    }
    for (; t < count; ++t) {
        pixel[offset(n) * minor] = color;
        pixel += major;
        n += increase;
    }
}

}

namespace detail {

void WriteCountedLine(
    Color* start, std::ptrdiff_t major, std::ptrdiff_t minor, int length, int minorChange, Color color)
{
    assert(length > 0 && length <= LongestCountedLine);
    const auto minorLength = static_cast<std::uint32_t>(minorChange < 0 ? -minorChange : minorChange);
    const auto count = static_cast<std::uint32_t>(length);
    CountedWalk(start, major, minor, minorChange < 0 ? count : count - 1, 2 * minorLength,
        ReciprocalTable.ofTwice[count], length, color);
}

const std::array<ShortLine, 25>& ShortLines()
{
    static const std::array<ShortLine, 25> lines = [] {
        std::array<ShortLine, 25> found {};
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                ShortLine& line = found[std::size_t(dy + 2) * 5 + std::size_t(dx + 2)];
                int count = 0;
                ForEachLinePixel(0, 0, dx, dy, Rect {-2, -2, 3, 3}, [&](int x, int y) {
                    if (count++ == 1) {
                        line.secondX = x;
                        line.secondY = y;
                    }
                });
            }
        }
        return found;
    }();
    return lines;
}

const std::array<LinePattern, MediumSide * MediumSide>& LinePatterns()
{
    static const std::array<LinePattern, MediumSide* MediumSide> patterns = [] {
        std::array<LinePattern, MediumSide * MediumSide> found {};
        for (int dy = -MediumLine; dy <= MediumLine; ++dy) {
            for (int dx = -MediumLine; dx <= MediumLine; ++dx) {
                LinePattern& pattern = found[std::size_t(dy + MediumLine) * MediumSide + std::size_t(dx + MediumLine)];
                ForEachLinePixel(
                    0, 0, dx, dy, Rect {-MediumLine, -MediumLine, MediumLine + 1, MediumLine + 1}, [&](int x, int y) {
                        pattern.x[std::size_t(pattern.count)] = std::int8_t(x);
                        pattern.y[std::size_t(pattern.count)] = std::int8_t(y);
                        ++pattern.count;
                    });
            }
        }
        return found;
    }();
    return patterns;
}

}

}
