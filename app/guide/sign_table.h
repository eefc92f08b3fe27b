// SPDX-License-Identifier: GPL-3.0-or-later
// The table of a system's signs in the guide: each sign drawn as the row
// draws it, with its value below, as many to a line as there is room for.
// A screen reader reads each cell as its value and sign, and the table as
// the signs' readings with their values.
#pragma once

#include "rows/row_table.h"

#include <QWidget>

#include <vector>

class QFrame;
class QGridLayout;

class SignTable : public QWidget
{
    Q_OBJECT

public:
    explicit SignTable(QWidget *parent);

    // Shows the signs of row on lines room pixels wide.
    void showSigns(const rows::RowSpec &row, int room);

    // Lays the signs shown out again on lines room pixels wide.
    void place(int room);

private:
    QGridLayout *m_grid = nullptr;
    std::vector<QFrame *> m_cells;
};
