// SPDX-License-Identifier: GPL-3.0-or-later
// The guide to the systems: a window of its own beside the main one, with a
// search over the systems' names and, for the system chosen, its row drawn
// large for the number in the box, the reading and the usual written form
// with buttons that copy them, the number taken apart sign by sign, the
// system's history with its source and a table of its signs and their
// values. Worked from the keyboard alone: typing goes to the search, Up and
// Down choose a system, Enter goes to the details, Esc closes.
#pragma once

#include "rows/row_table.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class RowClipboard;
class ShownReadings;
class SystemDetails;
class SystemList;

class GuideWindow : public QWidget
{
    Q_OBJECT

public:
    // box is the main window's input box, whose number the guide follows;
    // readings and clipboard are the main window's, so the guide says and
    // copies what the window's rows say.
    GuideWindow(const ShownReadings &readings, const RowClipboard &clipboard, QLineEdit &box, QWidget *parent);

    // Shows the window in front, on row when one is given.
    void open(const rows::RowSpec *row = nullptr);

    // The system shown, nullptr before one is chosen.
    const rows::RowSpec *currentRow() const;

private:
    void showSystem(const rows::RowSpec &row);
    void followBox();

    QLineEdit &m_box;
    SystemList *m_systems = nullptr;
    SystemDetails *m_details = nullptr;
    QLabel *m_status = nullptr;
};
