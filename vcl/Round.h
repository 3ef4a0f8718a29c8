// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace vcl {

[[noreturn]] void ThrowInvalidOp();

// Rounds to the nearest integer; a value exactly halfway between two goes to the even one (142.5 gives
// 142, 7.5 gives 8). The result does not depend on the floating-point rounding mode: truncation and
// the exact subtraction below are the same in every mode. Throws EInvalidOp for NaN, an infinity or
// a value outside the 64-bit range.
[[nodiscard]] inline std::int64_t Round(double value)
{
    // Whole values in the int range, the common case, need no rounding; for a value that came from
    // an int the compiler sees that and drops the test.
    if (value >= -2147483648.0 && value < 2147483648.0) {
        const auto whole = static_cast<std::int32_t>(value);
        if (static_cast<double>(whole) == value)
            return whole;
    }
    // 2^63 as a double.
    constexpr double Limit = 9223372036854775808.0;
    if (!(value >= -Limit && value < Limit))
        ThrowInvalidOp();
    const auto truncated = static_cast<std::int64_t>(value);
    // Exact: below 2^52 both are near each other, above it every double is whole.
    const double fraction = value - static_cast<double>(truncated);
    const bool odd = (truncated & 1) != 0;
    if (fraction > 0.5 || (fraction == 0.5 && odd))
        return truncated + 1;
    if (fraction < -0.5 || (fraction == -0.5 && odd))
        return truncated - 1;
    return truncated;
}

// a * M / D rounded to the nearest integer, halves away from zero.
[[nodiscard]] int MulDiv(int a, int M, int D);

}
