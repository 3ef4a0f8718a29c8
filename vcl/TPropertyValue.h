// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace vcl {

// One value of a stored description: 12, -11, 'text', clBtnFace, [] or [fsBold].
// The accessors throw EReadError when the value is of another kind.
struct TPropertyValue {
    enum class TKind { Integer, String, Identifier, Set };

    TKind Kind = TKind::Integer;
    long long Integer = 0;
    std::string Text;
    std::vector<std::string> Items;

    int AsInteger() const;
    const std::string& AsString() const;
    const std::string& AsIdentifier() const;
};

}
