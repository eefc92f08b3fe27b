// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation of a row: the system's full name, a word on its history and
// the number shown taken apart sign by sign.
#pragma once

#include "numerals/primitives.h"

#include <string>
#include <string_view>
#include <vector>

namespace numerals {

// Lines separated by '\n': the full name, the sentences on the system, the
// reading taken apart ("MCMLXXXIV = M 1000 + CM 900 + L 50 + XXX 30 + IV 4"),
// for rows that write the characters typed a remark when these are more
// than the number's plain decimal digits, and where the system's usual
// written form differs from what the row shows, a sentence on how and that
// form. Runs of right-to-left signs stand between the isolates U+2068 and
// U+2069, so that each line reads in its written order. `convert` is the row's converter,
// nullptr for a picture row; raw is the accepted text of the box, n its value.
std::string Explanation(std::string_view id, Converter convert, std::u16string_view raw, int n);

// One summand of the breakdown: the signs that write it and what they are
// worth, as the breakdown line writes it ("1000", "9×10²", "5×360").
struct BreakdownTerm {
    std::vector<std::string> signs;
    std::string worth;
};

// The summands of the breakdown line, in the order of the signs; none where
// the row shows something other than the number (characters typed that are
// not its digits).
std::vector<BreakdownTerm> BreakdownTerms(std::string_view id, Converter convert, std::u16string_view raw, int n);

// Only the line that takes the reading apart.
std::string BreakdownLine(std::string_view id, Converter convert, std::u16string_view raw, int n);

} // namespace numerals
