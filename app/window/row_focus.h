// SPDX-License-Identifier: GPL-3.0-or-later
// The rows reached by the keyboard: a row strip takes the focus, the arrow
// keys go from row to row of its sheet in the order of the screen (down the
// full-width row, the left column, then the right one), Home and End to the
// first and last row, Page Up and Page Down to the top of the column before
// and after. The focused row wears a frame drawn over its edge, which leaves
// every other pixel of the row as it is.
#pragma once

#include "rows/row_table.h"

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QTabWidget;
class QWidget;

class RowFocus : public QObject
{
    Q_OBJECT

public:
    // tabs holds the sheets; a sheet brought to the front while a row has the
    // focus gives the focus to its first row.
    explicit RowFocus(QTabWidget &tabs);

    void addStrip(QWidget *strip, const rows::RowSpec &row);

    // Gives the focus to the first row of the sheet in front, or its last.
    enum class End { First, Last };
    void enter(End end);

signals:
    // Esc or Tab in a row: the focus goes back to where it came from.
    void leaveRequested();
    // The Menu key or Shift+F10, at the row's middle.
    void menuRequested(const rows::RowSpec &row, QPoint globalPos);
    // Ctrl+C.
    void copyRequested(const rows::RowSpec &row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The strips of the sheet in front, in the order of the screen.
    QList<QWidget *> stripsInFront() const;
    bool isRowKey(const QKeyEvent &key) const;
    void handleKey(QWidget *strip, const QKeyEvent &key);
    void focus(QWidget *strip);
    void openMenu(QWidget *strip);
    void sheetChanged();

    QTabWidget &m_tabs;
    QHash<QObject *, const rows::RowSpec *> m_rows;
    QPointer<QWidget> m_frame; // in the strip it frames, made at the first focus
    // Set when the focused row was hidden with its sheet, cleared when it went elsewhere.
    bool m_hiddenWithSheet = false;
};

// Tab and Shift+Tab in widget do what they are given instead of moving the focus along.
void OnTabKeys(QWidget &widget, std::function<void()> tab, std::function<void()> backtab);
