// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TCanvasTool.h"

namespace vcl {

// A canvas's solid brush, white at first.
class TBrush final : public TCanvasTool {
public:
    explicit TBrush(gdi::Canvas& Canvas);
};

}
