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

}
