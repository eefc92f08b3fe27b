// SPDX-License-Identifier: GPL-3.0-or-later
// The context menu of a row: its reading, the usual form of its number where
// that differs, every row, and reading a numeral from the clipboard.
#pragma once

#include "rows/row_table.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QWidget;
class RowClipboard;
class ShownReadings;

class RowMenu
{
    Q_DECLARE_TR_FUNCTIONS(RowMenu)

public:
    // copyAll and readClipboard are the window's own actions, with their keys.
    RowMenu(QWidget &window, const ShownReadings &readings, const RowClipboard &clipboard, QAction *copyAll,
            QAction *readClipboard)
        : m_window(window)
        , m_readings(readings)
        , m_clipboard(clipboard)
        , m_copyAll(copyAll)
        , m_readClipboard(readClipboard)
    { }

    // An entry that opens another window on the row: the guide, the practice;
    // it shows the key that opens that window too.
    void addRowAction(const QString &text, const QKeySequence &key, std::function<void(const rows::RowSpec &)> open);

    void popup(const rows::RowSpec &row, QPoint globalPos) const;

private:
    QWidget &m_window;
    const ShownReadings &m_readings;
    const RowClipboard &m_clipboard;
    QAction *m_copyAll;
    QAction *m_readClipboard;
    struct RowAction {
        QString text;
        QKeySequence key;
        std::function<void(const rows::RowSpec &)> open;
    };
    std::vector<RowAction> m_rowActions;
};
