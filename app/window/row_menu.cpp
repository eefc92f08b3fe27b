// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/row_menu.h"

#include "app/window/row_clipboard.h"
#include "app/window/shown_readings.h"

#include <QMenu>

void RowMenu::popup(const rows::RowSpec &row, QPoint globalPos) const
{
    auto *menu = new QMenu(&m_window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const RowClipboard *clipboard = &m_clipboard;
    QObject::connect(menu->addAction(tr("Копировать")), &QAction::triggered, menu,
                     [clipboard, &row] { clipboard->copyRow(row); });
    // Offered only where the conventional form says something the reading does not.
    if (!m_readings.standardForm(row).isEmpty()) {
        QObject::connect(menu->addAction(tr("Копировать обычную запись")), &QAction::triggered, menu,
                         [clipboard, &row] { clipboard->copyStandardForm(row); });
    }
    menu->addAction(m_copyAll);
    menu->addSeparator();
    for (const auto &[text, key, open] : m_rowActions) {
        QAction *entry = menu->addAction(text);
        // Shown beside the entry; pressed in the open menu, it opens the window on this row.
        entry->setShortcut(key);
        entry->setShortcutContext(Qt::WidgetShortcut);
        QObject::connect(entry, &QAction::triggered, menu, [open, &row] { open(row); });
    }
    menu->addAction(m_readClipboard);
    menu->popup(globalPos);
}

void RowMenu::addRowAction(const QString &text, const QKeySequence &key,
                           std::function<void(const rows::RowSpec &)> open)
{
    m_rowActions.push_back({text, key, std::move(open)});
}
