// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Rect.h"

namespace vcl {

// A box of the form's device pixels in a window system's logical pixels, Ratio device pixels to one.
// Each edge is rounded on its own, halves up, so that boxes sharing an edge share it still.
[[nodiscard]] gdi::Rect LogicalBox(const gdi::Rect& Device, double Ratio);

// A child's box, in the form's device pixels like its parent's, in the parent's logical pixels. Both
// are rounded on the form's grid, so that children that fill their parent's device pixels fill its
// logical ones, at every ratio.
[[nodiscard]] gdi::Rect LogicalBoxInParent(const gdi::Rect& Child, const gdi::Rect& Parent, double Ratio);

// The most device pixels a length can have that a window system reports, rounded to the nearest,
// as Logical pixels at Ratio device pixels to one: a frame is counted no thinner than it may be.
[[nodiscard]] int MostDevicePixels(int Logical, double Ratio);

// The most logical pixels that take no more than Device pixels at Ratio, where a window system rounds
// a logical length to the nearest device pixel: a client area of that size ends inside its frame.
[[nodiscard]] int MostLogicalPixels(int Device, double Ratio);

}
