// SPDX-License-Identifier: GPL-3.0-or-later
// Every row as text, as the window shows it right now: its reading for the
// clipboard and screen readers, and its explanation for the tooltip. Rows
// keep what they show until they are written again, so the text follows
// what each row was last drawn from, not the box.
#pragma once

#include "rows/row_table.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <string>

class NumeralSheets;

class ShownReadings
{
public:
    explicit ShownReadings(const NumeralSheets &sheets)
        : m_sheets(sheets)
    { }

    // The text refresh wrote the text rows and the Maya picture for raw.
    void textRowsDrawn(std::shared_ptr<const std::u16string> raw, int n);
    // A picture row painted ahead of the text refresh drew n.
    void pictureDrawn(const rows::RowSpec &row, int n);

    QString reading(const rows::RowSpec &row) const;
    // The conventional form of the number the row shows, where it differs
    // from the reading; an empty text otherwise.
    QString standardForm(const rows::RowSpec &row) const;
    QString explanation(const rows::RowSpec &row) const;
    // The number the row shows taken apart sign by sign, or an empty text.
    QString breakdown(const rows::RowSpec &row) const;
    // The reading in words that speech can say (rows/spoken_rows.h), or an
    // empty text while the row shows nothing.
    QString spokenForm(const rows::RowSpec &row) const;
    // The decimal number the row shows, or an empty text.
    QString number(const rows::RowSpec &row) const;

    // "caption<TAB>reading" for every row, in the order the window shows them,
    // with the caption as it stands outside the window.
    QString allRows() const;

private:
    struct Drawn {
        std::shared_ptr<const std::u16string> raw;
        int n = 0;
    };
    std::optional<Drawn> drawnFrom(const rows::RowSpec &row) const;

    const NumeralSheets &m_sheets;
    std::optional<Drawn> m_textRows;
    std::map<const rows::RowSpec *, int> m_pictures;
};
