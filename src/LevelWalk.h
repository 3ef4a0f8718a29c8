// SPDX-License-Identifier: MIT
#pragma once

#include "NarrowKeys.h"
#include "Origin.h"
#include "TriangleSet.h"
#include "WideKeys.h"

#include <vector>

namespace subdivision {

// A walk down the levels from the outer triangle, a level at a time, coinciding triangles merged: in
// wide keys while some triangle of the level is too large for a narrow one, in narrow keys from the
// first level whose triangles all fit, which the levels of most triangles are.
class LevelWalk {
public:
    explicit LevelWalk(const Triangle& outer);

    // Finds the next level's triangles: each corner kept where it is first seen, which, where nothing
    // coincides, is the recursion's own order.
    void FindNext();
    [[nodiscard]] bool NextCoincides() const;
    [[nodiscard]] bool NextIsTheSame() const;
    // Makes the next level the current one.
    void Descend();

    [[nodiscard]] std::vector<Triangle> Triangles() const;
    // The level's triangles in wide keys, a third of their memory as triangles.
    [[nodiscard]] std::vector<WideKeys::Key> WideMembers() const;

private:
    template <typename Keys>
    [[nodiscard]] std::vector<Triangle> TrianglesOf(const TriangleSet<Keys>& set) const;
    void NarrowIfAllFit();

    Origin m_origin;
    bool m_narrow = false;
    TriangleSet<WideKeys> m_wide;
    TriangleSet<WideKeys> m_wideNext;
    TriangleSet<NarrowKeys> m_narrowCurrent;
    TriangleSet<NarrowKeys> m_narrowNext;
};

}
