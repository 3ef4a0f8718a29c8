// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TMenuOpening.h"

class QMenu;
class QPoint;

namespace vcl {

// Shows a context menu at a point of the screen, opened as Opening says (TMenuOpening).
void QtPopupMenu(QMenu& Menu, const QPoint& At, TMenuOpening Opening);

}
