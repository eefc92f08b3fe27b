// SPDX-License-Identifier: GPL-3.0-or-later
// The names a numeral read back is shown under, and the lines that
// `xantira --read` prints. Plain C++ over the row table and the reader,
// shared by the window and the command line.
#pragma once

#include <string>
#include <string_view>

namespace numerals {
struct NumeralSystem;
}

namespace rows {

// The caption outside the window of the row that writes the system, with the form in brackets
// where it is not the row's own ("Кандзи (цифра за цифрой)"), or the form
// alone when no row writes the system.
std::string SystemCaption(const numerals::NumeralSystem &system);

// One line per system that reads the text, "value<TAB>caption\n", the
// expected reading first; empty when no system reads it.
std::string ReadBackLines(std::u16string_view text);

} // namespace rows
