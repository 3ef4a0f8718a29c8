// SPDX-License-Identifier: MIT
#pragma once

namespace gdi {

// The half-open box [left, right) x [top, bottom).
struct ClipRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

}
