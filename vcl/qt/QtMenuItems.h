// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class QMenu;

namespace vcl {

// Adds a component's menu items to a Qt menu, each caption's text after a tab shown as its shortcut
// (MenuCaption), so that a screen reader hears the caption and the shortcut apart; Chosen hears the
// index of the item chosen.
void AddMenuItems(QMenu& Menu, const std::vector<std::string>& Items, const std::function<void(std::size_t)>& Chosen);

}
