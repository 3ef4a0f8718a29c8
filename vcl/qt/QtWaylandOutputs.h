// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TOutputScale.h"

#include <optional>

class QScreen;

namespace vcl {

// What Qt 6.4 does not tell of a Wayland compositor's outputs: the device pixels of each one's mode.
// Qt's screen has the output's logical size and a whole device pixel ratio, the output's scale
// rounded up; the mode, read here on a connection of the program's own, shows whether that scale is
// fractional.
class QtWaylandOutputs {
public:
    // The output that is this screen, matched by its name; none where the compositor was not reached
    // or names no output so.
    [[nodiscard]] static std::optional<TOutputScale> ScaleOf(const QScreen& Screen);

    // Says once on the standard error where a window drawn at Ratio on this screen is resampled by
    // the compositor, and how to get a sharp picture.
    static void SayWhereResampled(const QScreen& Screen, double Ratio);
};

}
