// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/page_cycle.h"

#include "numerals/input_rules.h"
#include "numerals/readings.h"
#include "rows/row_readings.h"

#include <string>
#include <utility>

namespace web {

using rows::RowKind;
using rows::RowSpec;

// m_box changes only in writeBox(), which runs a refresh cycle of m_plan; the plan reports back
// through the RefreshView overrides, and the fields they fill are what the const queries read.
// Picture rows are remembered as the number drawn and text rows as one shared text, and both are
// converted only when asked for. A change of sheet repaints pictures without touching the box.
PageCycle::PageCycle() = default;

void PageCycle::start(int days)
{
    writeBox(numerals::DecimalText(days));
}

void PageCycle::type(const std::u16string &text)
{
    if (!numerals::FitsTheBox(text)) {
        m_message = numerals::TooLongMessage();
        return;
    }
    writeBox(text);
}

void PageCycle::step(int by)
{
    m_plan.stepBy(by);
}

void PageCycle::undo()
{
    if (m_reset)
        writeBox(std::u16string(m_reset->before));
}

std::optional<std::u16string> PageCycle::refused() const
{
    if (!m_reset)
        return std::nullopt;
    return m_reset->refused;
}

void PageCycle::resetToZero(std::u16string_view replaced)
{
    // Both taken first: the view is of the text the box is about to lose.
    Reset reset{m_beforeEdit, numerals::QuotedRefusal(replaced)};
    // writeBox() clears m_reset and overwrites m_beforeEdit, so the new notice is stored after it.
    // With "12" edited to "12x" and then reset, undo() brings back "12", not "12x".
    writeBox(u"0");
    m_reset = std::move(reset);
}

void PageCycle::showTab(int tab)
{
    if (tab == m_tab)
        return;
    // Set before the loop, since repaint() turns away rows of any other sheet.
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
    // Erased first, so the row stays blank unless the plan calls drawPicture() for it again.
    m_pictures.erase(&row);
    m_plan.paintRow(row);
}

// Writing the text the box already holds changes nothing and runs no cycle.
void PageCycle::writeBox(std::u16string_view text)
{
    if (text == m_box)
        return;
    m_beforeEdit = std::exchange(m_box, text);
    m_reset.reset();
    m_plan.refreshAll();
}

void PageCycle::textRowsDrawn(const std::shared_ptr<const std::u16string> &kept, int n)
{
    m_textRows = kept;
    m_textValue = n;
}

numerals::GlyphText PageCycle::rowText(const RowSpec &row, std::size_t codes) const
{
    if (!m_textRows)
        return row.kind == RowKind::Panel ? u"-" : u"";
    return row.convert(numerals::BoxText(*m_textRows).shownAs(codes));
}

std::optional<pictures::ImageList> PageCycle::shownImages(const RowSpec &row) const
{
    // Keyed by address: a copy of a RowSpec would not be found.
    const auto shown = m_pictures.find(&row);
    if (shown == m_pictures.end())
        return std::nullopt;
    return row.compose(shown->second);
}

std::optional<PageCycle::Drawn> PageCycle::drawnFrom(const RowSpec &row) const
{
    // These rows take their text from the number drawn, so they need no m_textRows.
    if (row.refresh == rows::RefreshPass::AheadOfText) {
        const auto shown = m_pictures.find(&row);
        if (shown == m_pictures.end())
            return std::nullopt;
        return Drawn{numerals::DecimalText(shown->second), shown->second};
    }
    if (!m_textRows || (row.kind == RowKind::PaintBox && !m_pictures.contains(&row)))
        return std::nullopt;
    return Drawn{*m_textRows, m_textValue};
}

} // namespace web
