// SPDX-License-Identifier: MIT
#include "vcl/TControlRegistry.h"

#include <cassert>
#include <map>
#include <string>

namespace vcl {

namespace {

// Made on first use: forms register their fields' classes while the program's statics are initialised.
std::map<std::string, TControlRegistry::TCreate, std::less<>>& Classes()
{
    static std::map<std::string, TControlRegistry::TCreate, std::less<>> classes;
    return classes;
}

}

void TControlRegistry::Register(std::string_view ClassName, TCreate Create)
{
    const auto [place, added] = Classes().emplace(ClassName, Create);
    assert((added || place->second == Create) && "one class to a name");
    static_cast<void>(added);
}

TControlRegistry::TCreate TControlRegistry::Find(std::string_view ClassName)
{
    const auto found = Classes().find(ClassName);
    return found == Classes().end() ? nullptr : found->second;
}

}
