// SPDX-License-Identifier: GPL-3.0-or-later
// The window's refresh cycle without a window: which rows a change of the
// box's text brings up to date and in which order, what the verdicts of
// numerals/input_rules.h mean for each row, and what the message line says.
// The desktop window and the page each show the rows their own way behind a
// RefreshView; both run this one sequence.
#pragma once

#include "numerals/primitives.h"
#include "rows/row_table.h"

#include <memory>
#include <string>
#include <string_view>

namespace rows {

// Where a refresh reads the box and shows what it decides.
class RefreshView
{
public:
    // The box's text; valid until the box is read or written again.
    virtual std::u16string_view boxText() = 0;
    // Writing a text the box does not hold runs a whole refresh of its own
    // before this returns, as typing it would.
    virtual void writeBox(std::u16string_view text) = 0;
    // The box's text does not convert: it is to hold "0" instead, written as
    // writeBox writes. replaced is the text it held, which a box may offer back.
    virtual void resetToZero(std::u16string_view replaced) = 0;
    // The message line; an empty text clears it.
    virtual void showMessage(const std::string &text) = 0;
    virtual void drawPicture(const RowSpec &row, int n) = 0;
    // A text row for the box read once; kept holds the box's characters for
    // as long as the row is drawn from them.
    virtual void showText(const RowSpec &row, const numerals::BoxText &box,
                          const std::shared_ptr<const std::u16string> &kept)
        = 0;
    // The text refresh drew every row it walks for n.
    virtual void textRowsDrawn(const std::shared_ptr<const std::u16string> &kept, int n) = 0;

protected:
    ~RefreshView() = default;
};

class RefreshPlan
{
public:
    explicit RefreshPlan(RefreshView &view)
        : m_view(view)
    { }

    // The box's text changed: the picture rows painted ahead of the text,
    // then the text refresh.
    void refreshAll();
    // The platform paints a picture row.
    void paintRow(const RowSpec &row);
    // A step of the spin button or of the box's keys.
    void stepBy(int step);
    // The text refresh, which also draws the picture rows it walks.
    void refreshText();

private:
    void paintPictureRow(const RowSpec &row);

    RefreshView &m_view;
};

} // namespace rows
