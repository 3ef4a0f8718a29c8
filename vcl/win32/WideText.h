// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace vcl {

// The components hold UTF-8; Windows' wide interfaces take UTF-16.
std::wstring Widen(std::string_view Text);
std::string Narrow(std::wstring_view Text);

}
