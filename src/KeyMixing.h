// SPDX-License-Identifier: MIT
#pragma once

namespace subdivision {

// A key's bits mixed so that the low ones, which choose a slot, depend on all of them: twice a shift by
// about half the key's width, an exclusive or and a multiplication by an odd constant.
template <typename Key>
[[nodiscard]] Key Mixed(Key key, Key first, Key second)
{
    constexpr int half = int(sizeof(Key)) * 4;
    key ^= key >> half;
    key *= first;
    key ^= key >> (half - 1);
    key *= second;
    return key ^ (key >> half);
}

}
