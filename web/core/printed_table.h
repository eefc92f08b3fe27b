// SPDX-License-Identifier: GPL-3.0-or-later
// A table of numbers for the browser's print, as the desktop's table dialog
// asks for one: the numbers from..to down, the chosen systems across, each
// cell drawn as its row draws it, or a worksheet with one side blank and the
// answers after it.
#pragma once

#include "rows/table_plan.h"

#include <optional>
#include <string>
#include <string_view>

namespace web {

// The table as JSON: its sections, numbers and columns, each cell with the
// codes or images and the reading of its row; or {"problem": …} with why
// it cannot be made. ids: row ids apart by commas.
std::string PrintedTableJson(std::string_view ids, int from, int to, std::optional<rows::BlankSide> worksheet);

} // namespace web
