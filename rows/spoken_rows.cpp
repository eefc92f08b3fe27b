// SPDX-License-Identifier: GPL-3.0-or-later
#include "rows/spoken_rows.h"

#include "numerals/spoken_forms.h"
#include "numerals/translate.h"
#include "rows/row_readings.h"

namespace rows {

std::string SpokenFormOf(const RowSpec &row, const numerals::BoxText &box, int n)
{
    // A picture row that draws nothing for the text reads as empty (ReadingOf).
    if (ReadingOf(row, box, n).text.empty())
        return numerals::Translated("SpokenForm", "нет знаков");
    return numerals::SpokenForm(row.id, row.convert, box.raw, n);
}

std::string SpokenLineOf(const RowSpec &row, const numerals::BoxText &box, int n)
{
    return numerals::Filled(numerals::Translated("SpokenForm", "%1, число %2. %3"),
                            {OutsideCaption(row), std::to_string(n), SpokenFormOf(row, box, n)});
}

} // namespace rows
