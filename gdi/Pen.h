// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Color.h"

namespace gdi {

// A cosmetic pen: one pixel wide and solid, whatever its colour.
struct Pen {
    Color color = Black;
};

}
