// SPDX-License-Identifier: MIT
#include "vcl/qt/QtMenuItems.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace vcl {

void AddMenuItems(QMenu& Menu, const std::vector<std::string>& Items, const std::function<void(std::size_t)>& Chosen)
{
    for (std::size_t index = 0; index < Items.size(); ++index) {
        const QString caption = QString::fromStdString(Items[index]);
        QAction* action
            = Menu.addAction(caption.section(QLatin1Char('\t'), 0, 0), &Menu, [Chosen, index] { Chosen(index); });
        // Shown only: the form takes the shortcut itself, wherever the focus is.
        const QString shortCut = caption.section(QLatin1Char('\t'), 1);
        if (!shortCut.isEmpty()) {
            action->setShortcut(QKeySequence(shortCut, QKeySequence::PortableText));
            action->setShortcutContext(Qt::WidgetShortcut);
        }
    }
}

}
