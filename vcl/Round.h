#pragma once

#include <cstdint>

namespace vcl {

// Rounds to the nearest integer; a value exactly halfway between two goes to the even one (142.5 gives
// 142, 7.5 gives 8). The result does not depend on the floating-point rounding mode. Throws
// EInvalidOp for NaN, an infinity or a value outside the 64-bit range.
std::int64_t Round(double value);

}
