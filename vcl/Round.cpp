// SPDX-License-Identifier: MIT
#include "vcl/Round.h"

#include "vcl/Exceptions.h"

#include <cstdlib>

namespace vcl {

// Holds the throwing path of Round and an integer scaling whose product is formed in 64 bits.
void ThrowInvalidOp()
{
    throw EInvalidOp("Invalid floating point operation");
}

int MulDiv(int a, int M, int D)
{
    const long long product = static_cast<long long>(a) * M;
    const long long half = std::llabs(D) / 2;
    // Division truncates, so half is added away from zero first: -5 * 1 / 2 becomes -6 / 2 = -3.
    const long long rounded
        = ((product < 0) != (D < 0)) ? (product - (D < 0 ? -half : half)) / D : (product + (D < 0 ? -half : half)) / D;
    return static_cast<int>(rounded);
}

}
