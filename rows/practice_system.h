// SPDX-License-Identifier: GPL-3.0-or-later
// A row as the practice asks it: the window, the probe and the tests choose
// their systems through it.
#pragma once

#include "practice/questions.h"
#include "rows/row_table.h"

namespace rows {

practice::PracticeSystem PracticeSystemOf(const RowSpec &row);

} // namespace rows
