// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>

namespace vcl {

// The library's failures. Whatever escapes an event handler reaches the application's error box.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EInvalidOp : public Exception {
public:
    using Exception::Exception;
};

class EReadError : public Exception {
public:
    using Exception::Exception;
};

}
