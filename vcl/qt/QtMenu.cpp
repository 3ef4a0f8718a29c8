// SPDX-License-Identifier: MIT
#include "vcl/qt/QtMenu.h"

#include <QMenu>

namespace vcl {

void QtPopupMenu(QMenu& Menu, const QPoint& At, TMenuOpening Opening)
{
    Menu.popup(At);
    if (Opening == TMenuOpening::Pointer)
        return;
    // The item a Down key would reach first; a menu of disabled items has none active.
    for (QAction* action : Menu.actions()) {
        if (!action->isSeparator() && action->isVisible() && action->isEnabled()) {
            Menu.setActiveAction(action);
            return;
        }
    }
}

}
