// SPDX-License-Identifier: MIT
#pragma once

#include "KeyMixing.h"
#include "Triangle.h"

namespace subdivision {

// A small counted triangle as one 32-bit key, which a 32-bit processor handles in one register, in a
// table of half the size: its first vertex in 10 bits each, the others as offsets from it from -4 to
// 3 in 3 bits each. The corners of a triangle whose offsets fit have offsets that fit: each is at most
// half the triangle's own, rounded, plus one. They pay: with wide keys alone a first drawing in a
// fresh process on Linux takes 3660 µs for 3040 at depth 14 in the stored layout, and 10540 µs for
// 8140 at depth 2147483647 with text 26 pixels high (medians of 21, bench/fresh.py BUILD 21 TEXT_HEIGHT).
struct NarrowKeys {
    using Key = std::uint32_t;
    static constexpr std::int32_t Low = -4;
    static constexpr std::int32_t High = 3;

    [[nodiscard]] static bool Fits(const Triangle& counted)
    {
        for (std::size_t i = 2; i < 6; ++i) {
            const std::int32_t offset = counted[i] - counted[i % 2];
            if (offset < Low || offset > High)
                return false;
        }
        return true;
    }

    [[nodiscard]] static Key Packed(const Triangle& counted)
    {
        const auto offset = [&](std::size_t i) { return Key(counted[i] - counted[i % 2] - Low); };
        return Key(counted[0]) | Key(counted[1]) << 10 | offset(2) << 20 | offset(3) << 23 | offset(4) << 26
            | offset(5) << 29;
    }

    [[nodiscard]] static Triangle Counted(Key key)
    {
        const auto x = std::int32_t(key & 1023), y = std::int32_t((key >> 10) & 1023);
        const auto offset = [&](int shift) { return std::int32_t((key >> shift) & 7) + Low; };
        return {x, y, x + offset(20), y + offset(23), x + offset(26), y + offset(29)};
    }

    [[nodiscard]] static Key Hash(Key key) { return Mixed<Key>(key, 0x7FEB352Du, 0x846CA68Bu); }
};

}
