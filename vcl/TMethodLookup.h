// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TObject.h"

#include <string_view>

namespace vcl {

// The handlers a component's stored events are bound to, as the reader of its description finds them.
class TMethodLookup {
public:
    // The handler of that name; throws EReadError if there is none.
    [[nodiscard]] virtual TNotifyEvent Method(std::string_view Name) const = 0;

protected:
    ~TMethodLookup() = default;
};

}
