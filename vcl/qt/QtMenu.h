// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TMenuOpening.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class QMenu;
class QPoint;

namespace vcl {

// Adds a component's menu items to a Qt menu; Chosen hears the index of the item chosen. A caption's
// text after a tab (MenuCaption) is its shortcut, which the menu shows at the right and a screen
// reader speaks after the caption, as it does the edit's own items'.
void AddMenuItems(QMenu& Menu, const std::vector<std::string>& Items, const std::function<void(std::size_t)>& Chosen);

// Shows a context menu at a point of the screen, opened as Opening says (TMenuOpening).
void QtPopupMenu(QMenu& Menu, const QPoint& At, TMenuOpening Opening);

}
