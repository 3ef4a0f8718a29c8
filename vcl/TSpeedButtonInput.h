// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TAccessibility.h"

namespace vcl {

// What a window system reports to a button.
class TSpeedButtonInput {
public:
    // The user clicked it; its OnClick runs as one event, what escapes it going to the error box.
    virtual void Clicked() = 0;
    // A push button named by its caption, which a reader presses.
    [[nodiscard]] virtual TAccessibility Accessibility() const = 0;

protected:
    ~TSpeedButtonInput() = default;
};

}
