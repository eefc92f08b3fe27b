// SPDX-License-Identifier: GPL-3.0-or-later
// A row's reading as speech can say it: the reading's signs by value, in the
// order they stand, in the reader's language, for screen readers. The
// Unicode reading stays what is copied, printed and shown.
#pragma once

#include "numerals/primitives.h"

#include <string>
#include <string_view>

namespace numerals {

// Words, digits, commas and full stops only, so that a synthesizer says
// every part and a screen reader reads out no punctuation: additive signs by
// the value of each term ("1000, 9 знаков по 100, 80, 4"), digits by their
// values ("1, 9, 8, 4"), a run of one digit as a count ("0, 6 раз"), a place
// of a positional system as a multiple of its worth ("5 по 360"), Roman
// letters as they are with their value ("CM 900"), Morse by its dots and
// dashes. "нет знаков" where the reading is empty. Same arguments as
// ReadRow: convert is nullptr for a picture row.
std::string SpokenForm(std::string_view id, Converter convert, std::u16string_view raw, int n);

} // namespace numerals
