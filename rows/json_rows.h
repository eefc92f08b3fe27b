// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON of `xantira --print ... --json`: one object a number, on a line
// of its own, with every row of the window in its order.
#pragma once

#include <string>
#include <string_view>

namespace rows {

// Appends the number n, typed as input (raw as the box holds it), and each
// row's id, captions, reading and standard form.
void AppendJsonNumber(std::string &out, std::string_view input, std::u16string_view raw, int n);

} // namespace rows
