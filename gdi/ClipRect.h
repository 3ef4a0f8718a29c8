#pragma once

namespace gdi {

// The half-open box [left, right) x [top, bottom).
struct ClipRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Contains(long long x, long long y) const { return x >= left && y >= top && x < right && y < bottom; }
};

}
