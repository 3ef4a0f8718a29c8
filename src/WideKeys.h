// SPDX-License-Identifier: MIT
#pragma once

#include "KeyMixing.h"
#include "Triangle.h"

namespace subdivision {

// Any counted triangle as one 64-bit key: its six coordinates, 10 bits each, three in each half, so
// that a 32-bit processor packs and unpacks each half in one register.
struct WideKeys {
    using Key = std::uint64_t;
    static constexpr int Bits = 10;
    static constexpr std::uint32_t Mask = (std::uint32_t(1) << Bits) - 1;

    [[nodiscard]] static Key Packed(const Triangle& counted)
    {
        const auto half = [&](std::size_t first) {
            return std::uint32_t(counted[first]) | std::uint32_t(counted[first + 1]) << Bits
                | std::uint32_t(counted[first + 2]) << 2 * Bits;
        };
        return Key(half(0)) | Key(half(3)) << 32;
    }

    [[nodiscard]] static Triangle Counted(Key key)
    {
        const auto low = std::uint32_t(key), high = std::uint32_t(key >> 32);
        const auto field = [](std::uint32_t half, int i) { return std::int32_t((half >> (i * Bits)) & Mask); };
        return {field(low, 0), field(low, 1), field(low, 2), field(high, 0), field(high, 1), field(high, 2)};
    }

    [[nodiscard]] static Key Hash(Key key) { return Mixed<Key>(key, 0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull); }
};

}
