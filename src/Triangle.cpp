// SPDX-License-Identifier: MIT
#include "Triangle.h"

#include "gdi/PixelSet.h"

namespace subdivision {

void AddTriangle(gdi::PixelSet& pixels, const Triangle& t, std::int32_t dx, std::int32_t dy)
{
    pixels.AddLine(t[0] - dx, t[1] - dy, t[2] - dx, t[3] - dy);
    pixels.AddLine(t[2] - dx, t[3] - dy, t[4] - dx, t[5] - dy);
    pixels.AddLine(t[4] - dx, t[5] - dy, t[0] - dx, t[1] - dy);
}

}
