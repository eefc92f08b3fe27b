// SPDX-License-Identifier: GPL-3.0-or-later
#include "rows/refresh_plan.h"

#include "numerals/input_rules.h"
#include "numerals/readings.h"

namespace rows {

using numerals::InputAction;

void RefreshPlan::refreshAll()
{
    for (const RowSpec &row : LeadingPictureRows())
        paintPictureRow(row);
    refreshText();
}

void RefreshPlan::paintRow(const RowSpec &row)
{
    if (row.refresh == RefreshPass::AheadOfText)
        paintPictureRow(row);
    else
        refreshText(); // the Maya row is drawn by the text refresh
}

void RefreshPlan::stepBy(int step)
{
    m_view.writeBox(numerals::DecimalText(numerals::SteppedValue(m_view.boxText(), step)));
}

void RefreshPlan::paintPictureRow(const RowSpec &row)
{
    m_view.showMessage({});
    const numerals::InputVerdict verdict = numerals::CheckPictureInput(m_view.boxText());
    if (verdict.action == InputAction::OutOfRange && row.reportsRange)
        m_view.showMessage(numerals::RangeMessage());
    if (verdict.action == InputAction::Draw)
        m_view.drawPicture(row, verdict.value);
}

void RefreshPlan::refreshText()
{
    m_view.showMessage({});
    // Read once and shared: the check and every converter take the
    // characters or the value they need from the same reading.
    numerals::BoxText box(m_view.boxText());
    numerals::InputVerdict verdict = numerals::CheckTextInput(box);
    if (verdict.action == InputAction::ResetToZero) {
        m_view.resetToZero(box.raw); // runs a whole nested cycle on "0"
        box = numerals::BoxText(m_view.boxText());
        verdict = numerals::CheckTextInput(box);
    }
    if (verdict.action == InputAction::OutOfRange)
        m_view.showMessage(numerals::RangeMessage());
    if (verdict.action != InputAction::Draw)
        return;

    const auto kept = std::make_shared<const std::u16string>(box.raw);
    for (const RowSpec &row : TextRefreshRows()) {
        if (row.kind == RowKind::PaintBox)
            m_view.drawPicture(row, verdict.value);
        else
            m_view.showText(row, box, kept);
    }
    m_view.textRowsDrawn(kept, verdict.value);
}

} // namespace rows
