// SPDX-License-Identifier: GPL-3.0-or-later
// The refresh cycle, which brings every row up to date whenever the text of
// the box changes: the picture rows drawn ahead of the text, then the text
// rows. The spin button and the keys of the box step its number through it.
#pragma once

#include "rows/row_table.h"

#include <QObject>

class InputBar;
class NumeralSheets;
class ShownReadings;

class RefreshCycle : public QObject
{
    Q_OBJECT

public:
    RefreshCycle(InputBar &inputBar, NumeralSheets &sheets, ShownReadings &readings);

    // The text of the box changed.
    void ze1Change();
    // The box's number one up or down, or by step.
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void stepBy(int step);

    // The platform repaints a picture row.
    void paintRow(const rows::RowSpec &row);
    // Draws a picture row for n and tells the readings it did.
    void drawPicture(const rows::RowSpec &row, int n);

    void RefreshAll();
    void PaintBox11Paint();

private:
    void paintPictureRow(const rows::RowSpec &row);
    void showRangeMessage();

    InputBar *m_inputBar;
    NumeralSheets *m_sheets;
    ShownReadings *m_readings;
};
