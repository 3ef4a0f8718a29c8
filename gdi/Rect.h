// SPDX-License-Identifier: MIT
#pragma once

namespace gdi {

// The half-open box [left, right) x [top, bottom).
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] int Width() const { return right - left; }
    [[nodiscard]] int Height() const { return bottom - top; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}
