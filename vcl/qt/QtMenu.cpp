// SPDX-License-Identifier: MIT
#include "vcl/qt/QtMenu.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QTimer>

#include <chrono>

namespace vcl {

namespace {

// How long a menu opened from the keyboard is heard on its own before its first item is active. Orca
// drops a focus on the menu when a focus on its item follows before it has taken the first, and then
// never says that a menu opened.
constexpr std::chrono::milliseconds AnnouncedAlone {200};

// The item a Down key would reach first; a menu of disabled items has none.
QAction* FirstItem(const QMenu& Menu)
{
    for (QAction* action : Menu.actions()) {
        if (!action->isSeparator() && action->isVisible() && action->isEnabled())
            return action;
    }
    return nullptr;
}

}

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
    if (!QAccessible::isActive()) {
        if (QAction* first = FirstItem(Menu))
            Menu.setActiveAction(first);
        return;
    }
    // A screen reader hears the menu first, then its first item, unless a key has chosen one already.
    QAccessibleEvent focused(&Menu, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
    auto* later = new QTimer(&Menu);
    later->setSingleShot(true);
    QObject::connect(later, &QTimer::timeout, &Menu, [menu = &Menu] {
        QAction* first = FirstItem(*menu);
        if (first && menu->isVisible() && !menu->activeAction())
            menu->setActiveAction(first);
    });
    later->start(AnnouncedAlone);
}

}
