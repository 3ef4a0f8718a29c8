#pragma once

#include <cstdint>

namespace vcl {

// Rounds to the nearest integer; a value exactly halfway between two goes to the even one (142.5 gives
// 142, 7.5 gives 8). The result does not depend on the floating-point rounding mode. Throws
// EInvalidOp for NaN, an infinity or a value outside the 64-bit range.

namespace detail {
std::int64_t RoundFraction(double value);
}

inline std::int64_t Round(double value)
{
    // Whole values, the common case, need no rounding at all.
    if (value > -2147483648.0 && value < 2147483648.0) {
        const auto whole = static_cast<std::int32_t>(value);
        if (static_cast<double>(whole) == value)
            return whole;
    }
    return detail::RoundFraction(value);
}

}
