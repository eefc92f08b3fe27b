// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/page_cycle.h"

#include "numerals/input_rules.h"
#include "numerals/translate.h"
#include "rows/row_readings.h"
#include "web/core/box_limits.h"

#include <string>

namespace web {

using numerals::InputAction;
using rows::RowKind;
using rows::RowSpec;

namespace {

std::u16string DecimalOf(std::int32_t n)
{
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

} // namespace

PageCycle::PageCycle() = default;

void PageCycle::start(int days)
{
    writeText(DecimalOf(days));
}

void PageCycle::type(const std::u16string &text)
{
    if (text.size() > kBoxLengthLimit) {
        m_message
            = numerals::Filled(numerals::Translated("InputBar", "Текст длиннее %1 знаков не помещается в поле ввода"),
                               {std::to_string(kBoxLengthLimit)});
        return;
    }
    writeText(text);
}

void PageCycle::step(int by)
{
    writeText(DecimalOf(numerals::SteppedValue(m_box, by)));
}

void PageCycle::showTab(int tab)
{
    if (tab == m_tab)
        return;
    m_tab = tab;
    // In the order the desktop repaints them: the left column, then the right one.
    for (const RowSpec *row : rows::RowsInWindowOrder()) {
        if (row->kind == RowKind::PaintBox && row->place.tab == tab)
            repaint(*row);
    }
}

void PageCycle::repaint(const RowSpec &row)
{
    if (row.kind != RowKind::PaintBox || row.place.tab != m_tab)
        return;
    m_pictures.erase(&row);
    if (row.refresh == rows::RefreshPass::AheadOfText)
        paintPictureRow(row);
    else
        textRefresh();
}

// Writing the text the box already holds changes nothing and runs no cycle.
void PageCycle::writeText(const std::u16string &text)
{
    if (text == m_box)
        return;
    m_box = text;
    refreshAll();
}

void PageCycle::refreshAll()
{
    for (const RowSpec &row : rows::LeadingPictureRows())
        paintPictureRow(row);
    textRefresh();
}

void PageCycle::paintPictureRow(const RowSpec &row)
{
    m_message.clear();
    const numerals::InputVerdict verdict = numerals::CheckPictureInput(m_box);
    if (verdict.action == InputAction::OutOfRange && row.reportsRange)
        m_message = numerals::RangeMessage();
    if (verdict.action == InputAction::Draw)
        m_pictures[&row] = verdict.value;
}

void PageCycle::textRefresh()
{
    m_message.clear();
    numerals::InputVerdict verdict = numerals::CheckTextInput(numerals::BoxText(m_box));
    if (verdict.action == InputAction::ResetToZero) {
        writeText(u"0"); // a whole nested cycle on "0"
        verdict = numerals::CheckTextInput(numerals::BoxText(m_box));
    }
    if (verdict.action == InputAction::OutOfRange)
        m_message = numerals::RangeMessage();
    if (verdict.action != InputAction::Draw)
        return;
    m_textRows = m_box;
    m_textValue = verdict.value;
    for (const RowSpec &row : rows::TextRefreshRows()) {
        if (row.kind == RowKind::PaintBox)
            m_pictures[&row] = verdict.value;
    }
}

numerals::GlyphText PageCycle::rowText(const RowSpec &row, std::size_t codes) const
{
    if (!m_textRows)
        return row.kind == RowKind::Panel ? u"-" : u"";
    return row.convert(numerals::BoxText(*m_textRows).shownAs(codes));
}

std::optional<pictures::ImageList> PageCycle::shownImages(const RowSpec &row) const
{
    const auto shown = m_pictures.find(&row);
    if (shown == m_pictures.end())
        return std::nullopt;
    return row.compose(shown->second);
}

std::optional<PageCycle::Drawn> PageCycle::drawnFrom(const RowSpec &row) const
{
    if (row.refresh == rows::RefreshPass::AheadOfText) {
        const auto shown = m_pictures.find(&row);
        if (shown == m_pictures.end())
            return std::nullopt;
        return Drawn{DecimalOf(shown->second), shown->second};
    }
    if (!m_textRows || (row.kind == RowKind::PaintBox && !m_pictures.contains(&row)))
        return std::nullopt;
    return Drawn{*m_textRows, m_textValue};
}

} // namespace web
