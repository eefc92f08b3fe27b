// SPDX-License-Identifier: GPL-3.0-or-later
// The guide's list of the systems under the titles of their kinds, with a
// search over their names above it. Up and Down in the search go on in the
// list, typing in the list goes on in the search, Enter in either asks for
// the details.
#pragma once

#include "rows/row_table.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidgetItem;
class SystemsView;

class SystemList : public QWidget
{
    Q_OBJECT

public:
    // Lists every system and chooses the first.
    explicit SystemList(QWidget *parent);

    // Chooses row, clearing a search that hides it.
    void choose(const rows::RowSpec &row);

    // Typing goes to the search.
    void focusSearch();

    // The system chosen; nullptr while the search finds none.
    const rows::RowSpec *current() const;

signals:
    void chosen(const rows::RowSpec &row);
    void detailsAsked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fill();
    void filter(const QString &query);
    void moveInList(int step);
    void itemChosen(QListWidgetItem *item);
    void focusList();

    QLineEdit *m_search = nullptr;
    SystemsView *m_list = nullptr;
    QLabel *m_nothingFound = nullptr;
    QLabel *m_announcement = nullptr; // the system found, said while typing
};
