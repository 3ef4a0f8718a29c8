// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/PixelSet.h"

// A set with pixels on the frame, inside, and in the last, partly used word.
inline gdi::PixelSet SomePixels(int width, int height)
{
    gdi::PixelSet pixels(width, height);
    pixels.AddLine(0, 0, width, height);
    pixels.AddLine(width - 1, 0, -1, height);
    pixels.AddLine(width - 3, height - 1, width, height - 1);
    pixels.AddLine(1, height / 2, width / 2 + 1, height / 2);
    return pixels;
}
