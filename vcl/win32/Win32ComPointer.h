// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace vcl {

struct Win32ComRelease {
    template <class Interface>
    void operator()(Interface* Object) const
    {
        Object->Release();
    }
};

// A COM object's reference, released when it goes.
template <class Interface>
using Win32ComPointer = std::unique_ptr<Interface, Win32ComRelease>;

}
