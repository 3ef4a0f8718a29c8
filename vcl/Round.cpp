// SPDX-License-Identifier: MIT
#include "vcl/Round.h"

#include "vcl/Exceptions.h"

namespace vcl {

void ThrowInvalidOp()
{
    throw EInvalidOp("Invalid floating point operation");
}

}
