// SPDX-License-Identifier: MIT
#include "vcl/qt/QtMenu.h"

#include <QAction>
#include <QMenu>

namespace vcl {

void AddMenuItems(QMenu& Menu, const std::vector<std::string>& Items, const std::function<void(std::size_t)>& Chosen)
{
    for (std::size_t index = 0; index < Items.size(); ++index)
        Menu.addAction(QString::fromStdString(Items[index]), &Menu, [Chosen, index] { Chosen(index); });
}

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
