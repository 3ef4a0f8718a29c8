// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Color.h"

namespace gdi {

// A solid brush.
struct Brush {
    Color color = White;
};

}
