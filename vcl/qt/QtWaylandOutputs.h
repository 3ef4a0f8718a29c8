// SPDX-License-Identifier: MIT
#pragma once

class QScreen;

namespace vcl {

// What Qt 6.4 does not tell of a Wayland compositor's outputs: the device pixels of each one's mode.
// Qt's screen has the output's logical size and a whole device pixel ratio, the output's scale
// rounded up, which Qt draws at; the mode, read here on a connection of the program's own, shows
// whether the output's own scale is that or a fraction.
class QtWaylandOutputs {
public:
    // Says once on the standard error where the compositor resamples what Qt draws on this screen,
    // the output of that name, and how to get a sharp picture. Says nothing where the compositor is
    // not reached, names no output so, or tells no mode.
    static void SayWhereResampled(const QScreen& Screen);
};

}
