#include "vcl/Round.h"

#include "vcl/Exceptions.h"

#include <cmath>

namespace vcl {

std::int64_t detail::RoundFraction(double value)
{
    // 2^63 as a double; every double below it in magnitude converts to int64 exactly after rounding.
    constexpr double Limit = 9223372036854775808.0;
    if (!(value >= -Limit && value < Limit))
        throw EInvalidOp("Invalid floating point operation");

    const auto truncated = static_cast<std::int64_t>(value);
    if (static_cast<double>(truncated) == value)
        return truncated;

    // floor and the subtraction are exact, so no rounding mode is involved.
    const double below = std::floor(value);
    const double fraction = value - below;
    const auto lower = static_cast<std::int64_t>(below);
    if (fraction < 0.5)
        return lower;
    if (fraction > 0.5)
        return lower + 1;
    return (lower % 2 == 0) ? lower : lower + 1;
}

}
