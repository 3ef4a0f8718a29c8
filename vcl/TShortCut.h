// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace vcl {

// A letter key with Ctrl held, as a form takes it and a menu item shows it; the empty shortcut has no
// letter and is never pressed.
struct TShortCut {
    // 'A' to 'Z', or 0 for none.
    char Letter = 0;

    [[nodiscard]] bool Empty() const { return Letter == 0; }
    // As a menu shows it: "Ctrl+S"; nothing for the empty shortcut.
    [[nodiscard]] std::string Text() const { return Empty() ? std::string() : std::string("Ctrl+") + Letter; }

    friend bool operator==(const TShortCut&, const TShortCut&) = default;
};

// A menu item's caption with its shortcut's text after a tab, as the window systems' menus show a
// shortcut; the caption alone for the empty shortcut.
[[nodiscard]] inline std::string MenuCaption(const std::string& Caption, TShortCut ShortCut)
{
    return ShortCut.Empty() ? Caption : Caption + '\t' + ShortCut.Text();
}

}
