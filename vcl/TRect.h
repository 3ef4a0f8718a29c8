// SPDX-License-Identifier: MIT
#pragma once

namespace vcl {

// The half-open box [Left, Right) x [Top, Bottom).
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    friend bool operator==(const TRect&, const TRect&) = default;
};

}
