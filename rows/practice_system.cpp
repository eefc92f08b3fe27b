// SPDX-License-Identifier: GPL-3.0-or-later
#include "rows/practice_system.h"

namespace rows {

practice::PracticeSystem PracticeSystemOf(const RowSpec &row)
{
    return {row.id, row.convert};
}

} // namespace rows
