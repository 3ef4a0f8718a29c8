// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace vcl {

// What a control, or a part of one, is to a screen reader; each window system says it in its terms.
enum class TAccessibleRole { SpinButton, PushButton, Graphic };

// What a screen reader is told of a control or of a part of one. DefaultAction names, as the reader
// speaks it, the one thing the reader may do with it; it is empty where there is none.
struct TAccessibility {
    TAccessibleRole Role = TAccessibleRole::Graphic;
    std::string Name;
    std::string Description;
    std::string DefaultAction;
};

// What a screen reader is told a control's value is: a number where it holds one, and always words,
// which a reader speaks where there is no number.
struct TAccessibleValue {
    std::optional<int> Number;
    std::string Text;

    friend bool operator==(const TAccessibleValue&, const TAccessibleValue&) = default;
};

}
