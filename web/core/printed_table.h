// SPDX-License-Identifier: GPL-3.0-or-later
// A table of numbers for the browser's print, as the desktop's table dialog
// asks for one: the numbers of a list down, maybe shuffled or a random
// sample of them, the chosen systems across, each cell drawn as its row
// draws it, or a worksheet with one side blank, for all the systems or a
// sheet per system, and the answers after it.
#pragma once

#include "rows/table_plan.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace web {

struct PrintedTableRequest {
    std::string_view ids;        // row ids apart by commas
    std::u16string_view numbers; // "FROM..TO", or a list as the dialog takes it (rows/number_list.h)
    // The numbers in the order drawn from this seed, which the answers name;
    // in the order listed when none.
    std::optional<std::uint32_t> seed;
    std::optional<std::size_t> sample; // only so many of the numbers drawn
    std::optional<rows::BlankSide> worksheet;
    bool sheetPerSystem = false;
};

// The table as JSON: its sections, each naming its one system where there is
// a sheet per system, the numbers and columns, each cell with the codes or
// images and the reading of its row; or {"problem": …} with why it cannot be made.
std::string PrintedTableJson(const PrintedTableRequest &request);

} // namespace web
