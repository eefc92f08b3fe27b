// SPDX-License-Identifier: GPL-3.0-or-later
// The rows as speech says them: each row's reading in words a synthesizer
// can say (numerals/spoken_forms.h), and the line a screen reader speaks for
// a row, its caption, number and spoken form.
#pragma once

#include "numerals/primitives.h"
#include "rows/row_table.h"

#include <string>

namespace rows {

// What the row shows once a refresh has run on the box's accepted text, as
// speech says it; "нет знаков" where it shows nothing.
std::string SpokenFormOf(const RowSpec &row, const numerals::BoxText &box, int n);

// "Римские цифры, число 1984: M 1000, CM 900, …" without the colon: the
// caption outside the window, the number and the spoken form, for a screen
// reader to speak a row by.
std::string SpokenLineOf(const RowSpec &row, const numerals::BoxText &box, int n);

} // namespace rows
