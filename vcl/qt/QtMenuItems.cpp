// SPDX-License-Identifier: MIT
#include "vcl/qt/QtMenuItems.h"

#include <QAction>
#include <QMenu>

namespace vcl {

void AddMenuItems(QMenu& Menu, const std::vector<std::string>& Items, const std::function<void(std::size_t)>& Chosen)
{
    for (std::size_t index = 0; index < Items.size(); ++index)
        Menu.addAction(QString::fromStdString(Items[index]), &Menu, [Chosen, index] { Chosen(index); });
}

}
