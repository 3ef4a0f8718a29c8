// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TCanvasTool.h"

namespace vcl {

// A canvas's pen, black at first: solid and one pixel wide; only its colour can change.
class TPen final : public TCanvasTool {
public:
    explicit TPen(gdi::Canvas& Canvas);

    int Width() const { return 1; }
};

}
