// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string_view>

namespace vcl {

class TComponent;
class TControl;

// The control classes that a stored description may name. Each class registers itself, so the
// reader knows none of them; a form registers the classes of its fields.
class TControlRegistry {
public:
    using TCreate = std::unique_ptr<TControl> (*)(TComponent* Owner);

    // Registering a class again changes nothing.
    static void Register(std::string_view ClassName, TCreate Create);
    // How to create a control of that class, or null for a class never registered.
    [[nodiscard]] static TCreate Find(std::string_view ClassName);

    template <class TControlClass>
    static void Register(std::string_view ClassName)
    {
        Register(ClassName,
            [](TComponent* Owner) -> std::unique_ptr<TControl> { return std::make_unique<TControlClass>(Owner); });
    }
};

}
