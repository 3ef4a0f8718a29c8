// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Color.h"

namespace gdi {

// Holds the colour Canvas fills rectangles with, while Rectangle's frame takes the pen's.
struct Brush {
    Color color = White;
};

}
