// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class QMenu;

namespace vcl {

// Adds a component's menu items to a Qt menu; Chosen hears the index of the item chosen. A caption's
// text after a tab (MenuCaption) is its shortcut, which the menu shows at the right and a screen
// reader speaks after the caption, as it does the edit's own items'.
void AddMenuItems(QMenu& Menu, const std::vector<std::string>& Items, const std::function<void(std::size_t)>& Chosen);

}
