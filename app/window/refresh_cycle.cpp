// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/refresh_cycle.h"

#include "app/widgets/qt_text.h"
#include "app/window/input_bar.h"
#include "app/window/numeral_sheets.h"
#include "app/window/shown_readings.h"
#include "numerals/input_rules.h"

#include <memory>
#include <string>

using numerals::InputAction;
using rows::RowSpec;

RefreshCycle::RefreshCycle(InputBar &inputBar, NumeralSheets &sheets, ShownReadings &readings)
    : m_inputBar(&inputBar)
    , m_sheets(&sheets)
    , m_readings(&readings)
{ }

void RefreshCycle::ze1Change()
{
    RefreshAll();
}

void RefreshCycle::RefreshAll()
{
    for (const RowSpec &row : rows::LeadingPictureRows())
        paintPictureRow(row);
    PaintBox11Paint();
}

void RefreshCycle::SpinButton1UpClick()
{
    stepBy(+1);
}

void RefreshCycle::SpinButton1DownClick()
{
    stepBy(-1);
}

void RefreshCycle::stepBy(int step)
{
    m_inputBar->writeText(QString::number(numerals::SteppedValue(m_inputBar->text().toStdU16String(), step)));
}

void RefreshCycle::showRangeMessage()
{
    m_inputBar->setMessage(QString::fromStdString(numerals::RangeMessage()));
}

void RefreshCycle::paintRow(const RowSpec &row)
{
    if (row.refresh == rows::RefreshPass::AheadOfText)
        paintPictureRow(row);
    else
        PaintBox11Paint(); // the Maya row is drawn by the text refresh
}

void RefreshCycle::paintPictureRow(const RowSpec &row)
{
    m_inputBar->setMessage({});
    const QString text = m_inputBar->text();
    const numerals::InputVerdict verdict = numerals::CheckPictureInput(View(text));
    if (verdict.action == InputAction::OutOfRange && row.reportsRange)
        showRangeMessage();
    if (verdict.action == InputAction::Draw)
        drawPicture(row, verdict.value);
}

void RefreshCycle::PaintBox11Paint()
{
    m_inputBar->setMessage({});
    // Read once and shared: the check and every converter take the
    // characters or the value they need from the same reading.
    QString text = m_inputBar->text();
    numerals::BoxText box(View(text));
    numerals::InputVerdict verdict = numerals::CheckTextInput(box);
    if (verdict.action == InputAction::ResetToZero) {
        m_inputBar->resetToZero(text); // runs a whole nested cycle on "0"
        text = m_inputBar->text();
        box = numerals::BoxText(View(text));
        verdict = numerals::CheckTextInput(box);
    }
    if (verdict.action == InputAction::OutOfRange)
        showRangeMessage();
    if (verdict.action != InputAction::Draw)
        return;

    const auto kept = std::make_shared<const std::u16string>(box.raw);
    for (const RowSpec &row : rows::TextRefreshRows()) {
        if (row.kind == rows::RowKind::PaintBox)
            drawPicture(row, verdict.value);
        else
            m_sheets->showText(row, box, kept);
    }
    m_readings->textRowsDrawn(kept, verdict.value);
}

void RefreshCycle::drawPicture(const RowSpec &row, int n)
{
    if (m_sheets->showPicture(row, n, m_inputBar->imageHolder()))
        m_readings->pictureDrawn(row, n);
}
