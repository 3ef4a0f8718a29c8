// SPDX-License-Identifier: MIT
#include "vcl/TPropertyValue.h"

#include "vcl/Exceptions.h"

#include <limits>

namespace vcl {

// Hands out a parsed value as the kind it was stored as, throwing instead of converting.
int TPropertyValue::AsInteger() const
{
    if (Kind != TKind::Integer)
        throw EReadError("an integer was expected");
    // The parser accepts up to 18 digits, so 3000000000 gets this far and is refused here rather
    // than altered by the cast.
    if (Integer < std::numeric_limits<int>::min() || Integer > std::numeric_limits<int>::max())
        throw EReadError("the integer is out of range");
    return static_cast<int>(Integer);
}

const std::string& TPropertyValue::AsString() const
{
    if (Kind != TKind::String)
        throw EReadError("a string was expected");
    return Text;
}

const std::string& TPropertyValue::AsIdentifier() const
{
    if (Kind != TKind::Identifier)
        throw EReadError("a name was expected");
    return Text;
}

}
