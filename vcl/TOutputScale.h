// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace vcl {

// How a compositor shows a window on one of its outputs: the output's current mode in device pixels,
// turned as the output is, against its size in the logical pixels that windows are placed in. A
// window drawn at a ratio of device pixels to logical ones is shown pixel for pixel only where the
// output's own ratio is the same, to within the logical pixel that a logical size is rounded to; at
// any other, a fractional output scale under a whole ratio, the compositor resamples the window, and
// its one-pixel lines break up.
struct TOutputScale {
    int DeviceWidth = 0;
    int DeviceHeight = 0;
    int LogicalWidth = 0;
    int LogicalHeight = 0;
};

enum class TOutputFit { Unknown, PixelForPixel, Resampled };

// Unknown where a size or the ratio is none.
[[nodiscard]] TOutputFit FitOf(const TOutputScale& Output, double DrawnAt);

// The output's ratio of device pixels to logical ones across, rounded to two decimals and written
// with the separator given, without trailing zeros: "1,5", "1,33", "2".
[[nodiscard]] std::string RatioText(const TOutputScale& Output, char Separator);

}
