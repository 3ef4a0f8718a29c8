// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/PixelSet.h"

// A set with pixels on the frame, inside, and in the last, partly used word.
inline gdi::PixelSet SomePixels(int width, int height)
{
    gdi::PixelSet pixels(width, height);
    pixels.AddLine(0, 0, width, height);
    pixels.AddLine(width - 1, 0, -1, height);
    pixels.AddSpan(height - 1, width - 3, width - 1);
    pixels.AddSpan(height / 2, 1, width / 2);
    return pixels;
}
