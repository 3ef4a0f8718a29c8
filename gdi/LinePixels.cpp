// SPDX-License-Identifier: MIT
#include "gdi/LinePixels.h"

#include <array>
#include <cassert>

namespace gdi {

namespace {

using detail::LongestCountedLine;

// t steps along the major axis of a line of length L the minor offset is floor((2 t rise + c) / 2L)
// (detail::Walk). The quotient is the numerator times ceil(2^32 / 2L), shifted right by 32: rounding
// the reciprocal up by e < 2L adds numerator * e / 2^32 to the numerator / 2L, too little to reach the
// next whole number while numerator * e stays below 2^32, as it does for numerators below 2 L^2 where
// 4 L^3 <= 2^32, so up to LongestCountedLine.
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

}

namespace detail {

// Writes the t-th pixel at t steps of major and (c + 2 t rise) * reciprocal >> 32 steps of minor from
// the start, four at a time.
void WriteCountedLine(Color* start, const InsideLine& line, Color color)
{
    assert(line.length > 0 && line.length <= LongestCountedLine);
    const std::uint32_t reciprocal = ReciprocalTable.ofTwice[std::size_t(line.length)];
    const auto offset = [reciprocal](std::uint32_t numerator) {
        return std::ptrdiff_t((std::uint64_t(numerator) * reciprocal) >> 32);
    };
    // Copied out of the line, which a pixel written could alias as far as the compiler knows.
    const std::ptrdiff_t major = line.major;
    const std::ptrdiff_t minor = line.minor;
    const int count = line.length;
    const auto increase = std::uint32_t(2 * line.rise);
    auto n = std::uint32_t(line.rest);
    Color* pixel = start;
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

}
