// SPDX-License-Identifier: GPL-3.0-or-later
// The refresh cycle, which brings every row up to date whenever the text of
// the box changes: the picture rows drawn ahead of the text, then the text
// rows. The spin button and the keys of the box step its number through it.
// The sequence is the rows' own (rows/refresh_plan.h); this shows it in the
// window's bar, sheets and readings.
#pragma once

#include "rows/refresh_plan.h"

#include <QObject>
#include <QString>

class InputBar;
class NumeralSheets;
class ShownReadings;

class RefreshCycle : public QObject, private rows::RefreshView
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
    void drawPicture(const rows::RowSpec &row, int n) override;

    void RefreshAll();
    void PaintBox11Paint();

private:
    std::u16string_view boxText() override;
    void writeBox(std::u16string_view text) override;
    void resetToZero(std::u16string_view replaced) override;
    void showMessage(const std::string &text) override;
    void showText(const rows::RowSpec &row, const numerals::BoxText &box,
                  const std::shared_ptr<const std::u16string> &kept) override;
    void textRowsDrawn(const std::shared_ptr<const std::u16string> &kept, int n) override;

    InputBar *m_inputBar;
    NumeralSheets *m_sheets;
    ShownReadings *m_readings;
    rows::RefreshPlan m_plan{*this};
    QString m_read; // the box's text as last read
};
