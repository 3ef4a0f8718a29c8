// SPDX-License-Identifier: MIT
#include "vcl/qt/QtApplicationAccessible.h"

#include <QApplication>
#include <QList>
#include <QMenu>

namespace vcl {

namespace {

// The shown menus Qt's own account leaves out, in the order of the program's top-level widgets.
QList<QMenu*> ShownMenus(const QAccessibleApplication& Application)
{
    QList<QMenu*> menus;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(widget);
        if (!menu || !menu->isVisible())
            continue;
        QAccessibleInterface* account = QAccessible::queryAccessibleInterface(menu);
        if (account && Application.QAccessibleApplication::indexOfChild(account) < 0)
            menus.append(menu);
    }
    return menus;
}

}

int QtApplicationAccessible::childCount() const
{
    return QAccessibleApplication::childCount() + int(ShownMenus(*this).size());
}

QAccessibleInterface* QtApplicationAccessible::child(int index) const
{
    const int own = QAccessibleApplication::childCount();
    if (index < own)
        return QAccessibleApplication::child(index);
    const QList<QMenu*> menus = ShownMenus(*this);
    return index - own < menus.size() ? QAccessible::queryAccessibleInterface(menus[index - own]) : nullptr;
}

int QtApplicationAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const int own = QAccessibleApplication::indexOfChild(child);
    if (own >= 0 || !child)
        return own;
    const qsizetype menu = ShownMenus(*this).indexOf(qobject_cast<QMenu*>(child->object()));
    return menu < 0 ? -1 : QAccessibleApplication::childCount() + int(menu);
}

QAccessibleInterface* QtApplicationAccessible::AccessibleFor(QObject* object)
{
    return object && object == QCoreApplication::instance() ? new QtApplicationAccessible : nullptr;
}

}
