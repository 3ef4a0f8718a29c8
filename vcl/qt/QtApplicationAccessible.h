// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleObject>

class QObject;

namespace vcl {

// What a screen reader is told of the program itself: Qt's own account, in which a shown menu is
// one of the program's windows too. Qt leaves menus out of the program's children while each menu
// names the program as its parent, and a reader takes a menu missing from its parent for one
// already gone, which it never speaks.
class QtApplicationAccessible final : public QAccessibleApplication {
public:
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // The account of the application object: null for any other object.
    static QAccessibleInterface* AccessibleFor(QObject* object);
};

}
