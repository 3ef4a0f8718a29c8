// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace vcl {

// Where the events that the user's actions raise are run, and where a refused action beeps.
class TDelivery {
public:
    // Runs one event's handling. What escapes it is shown in the error box, and the program goes on.
    virtual void Deliver(const std::function<void()>& Event) = 0;
    virtual void Beep() = 0;

protected:
    ~TDelivery() = default;
};

}
