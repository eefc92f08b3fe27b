// SPDX-License-Identifier: GPL-3.0-or-later
// The names a numeral read back is shown under, the line that says how the
// window or the page read it, and the lines that `xantira --read` prints.
// Plain C++ over the row table and the reader, shared by the window, the
// page and the command line.
#pragma once

#include "numerals/read_back.h"

#include <optional>
#include <string>
#include <string_view>

namespace rows {

// The caption outside the window of the row that writes the system, with the form in brackets
// where it is not the row's own ("Кандзи (цифра за цифрой)"), or the form
// alone when no row writes the system.
std::string SystemCaption(const numerals::NumeralSystem &system);

// The captions of the systems that read the numeral as the value it was
// taken for, separated by commas.
std::string SystemsReadAs(const numerals::ReadBack &read);

// "Прочитано: " and the systems that read the numeral as the value it was
// taken for, or "Не удалось прочитать число" where it was not read.
std::string ReadResultLine(const std::optional<numerals::ReadBack> &read);

// One line per system that reads the text, "value<TAB>caption\n", the
// expected reading first; empty when no system reads it.
std::string ReadBackLines(std::u16string_view text);

} // namespace rows
