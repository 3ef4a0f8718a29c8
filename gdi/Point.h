// SPDX-License-Identifier: MIT
#pragma once

namespace gdi {

// Holds one pixel position, (0, 0) unless set, equal when both coordinates match.
struct Point {
    int x = 0;
    int y = 0;

    friend bool operator==(Point, Point) = default;
};

}
