// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace vcl {

// Gives components and event senders one polymorphic root, deletable through a base pointer.
class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

}
