// SPDX-License-Identifier: MIT
#include "vcl/LogicalBox.h"

#include <algorithm>
#include <cmath>

namespace vcl {

namespace {

// Converts boxes from device to logical pixels edge by edge.
int LogicalEdge(int Device, double Ratio)
{
    return int(std::floor(Device / Ratio + 0.5));
}

}

gdi::Rect LogicalBox(const gdi::Rect& Device, double Ratio)
{
    return {LogicalEdge(Device.left, Ratio), LogicalEdge(Device.top, Ratio), LogicalEdge(Device.right, Ratio),
        LogicalEdge(Device.bottom, Ratio)};
}

gdi::Rect LogicalBoxInParent(const gdi::Rect& Child, const gdi::Rect& Parent, double Ratio)
{
    const gdi::Rect child = LogicalBox(Child, Ratio);
    const gdi::Rect parent = LogicalBox(Parent, Ratio);
    // At ratio 2, parent 1..6 becomes 1..3 and child 3..6 becomes 2..3, so 1..2 inside it;
    // rounding the offsets 2..5 directly would give 1..3, past the parent's width of 2.
    return {child.left - parent.left, child.top - parent.top, child.right - parent.left, child.bottom - parent.top};
}

int MostDevicePixels(int Logical, double Ratio)
{
    if (Logical < 0)
        return 0;
    return std::max(0, int(std::ceil((Logical + 0.5) * Ratio)) - 1);
}

int MostLogicalPixels(int Device, double Ratio)
{
    if (Device < 0)
        return 0;
    return std::max(0, int(std::ceil((Device + 0.5) / Ratio)) - 1);
}

}
