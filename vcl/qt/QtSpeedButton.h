// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/Peers.h"

#include <QPushButton>

namespace vcl {

class QtForm;
class TSpeedButtonInput;

// A raised push button outside the focus chain.
class QtSpeedButton final : public QPushButton, public TSpeedButtonPeer {
public:
    QtSpeedButton(TSpeedButtonInput& Button, QtForm& Parent);

    void SetBounds(int Left, int Top, int Width, int Height) override;
    void SetCaption(const std::string& Caption) override;
};

}
