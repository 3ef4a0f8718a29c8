// SPDX-License-Identifier: MIT
#pragma once

// A slow, plainly correct statement of the line rule, to check the canvas's fast walk against: for
// every major coordinate strictly between the ends' (start included), the minor coordinate nearest the
// ideal line, computed exactly in rational numbers, ties going to the smaller one.

#include <cstdint>
#include <set>
#include <utility>

namespace model {

using Pixels = std::set<std::pair<long long, long long>>;

// Exact for any int coordinates, with a 128-bit integer; targets whose compiler has none go without.
#ifdef __SIZEOF_INT128__
#define SIERPINSKI_HAS_LINE_MODEL 1

__extension__ using Int128 = __int128;

inline Int128 FloorDiv(Int128 n, Int128 d)
{
    Int128 q = n / d;
    if (n % d != 0 && ((n < 0) != (d < 0)))
        --q;
    return q;
}

// Nearest integer to n / d, halves going down.
inline Int128 NearestTieDown(Int128 n, Int128 d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // The largest k with k - 1/2 < n/d, that is k < n/d + 1/2: ceil((2n - d) / 2d).
    return -FloorDiv(-(2 * n - d), 2 * d);
}

// The pixels lit inside [left, right) x [top, bottom).
inline Pixels LinePixels(long long x0, long long y0, long long x1, long long y1, long long left, long long top,
    long long right, long long bottom)
{
    Pixels lit;
    const Int128 dx = x1 - x0;
    const Int128 dy = y1 - y0;
    const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    if (dx == 0 && dy == 0)
        return lit;
    const long long from = xMajor ? x0 : y0;
    const long long to = xMajor ? x1 : y1;
    const long long low = xMajor ? left : top;
    const long long high = xMajor ? right : bottom;
    for (long long a = low; a < high; ++a) {
        const bool between = from < to ? (a >= from && a < to) : (a <= from && a > to);
        if (!between)
            continue;
        if (xMajor) {
            const long long y = static_cast<long long>(y0 + NearestTieDown(Int128(a - x0) * dy, dx));
            if (y >= top && y < bottom)
                lit.insert({a, y});
        } else {
            const long long x = static_cast<long long>(x0 + NearestTieDown(Int128(a - y0) * dx, dy));
            if (x >= left && x < right)
                lit.insert({x, a});
        }
    }
    return lit;
}

#endif

}
