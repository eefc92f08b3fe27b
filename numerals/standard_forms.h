// SPDX-License-Identifier: GPL-3.0-or-later
// The conventional written form of a number in a row's system, as Unicode
// text that other software writes and people type, where the system has one:
// Hebrew with geresh and gershayim and its round thousands in words, Roman
// numerals above 3999 with ↁ ↂ ↇ as ICU writes them, Ethiopic hundreds
// grouped, counting rods alternating their unit and tens forms, Gothic
// thousands as a count and the word for thousand, the Maya day count in the
// places it needs, and so on.
#pragma once

#include "numerals/primitives.h"

#include <string>
#include <string_view>

namespace numerals {

struct StandardForm {
    std::string text; // UTF-8; empty when the system writes no numeral for the number (no zero)
    // One plain sentence: how the form differs from what the row draws, or,
    // where the text is empty, why the system writes none (empty if there is
    // nothing to say beyond an empty row, or the system has no usual form).
    std::string_view why;
};

// The form's why in the reader's language (numerals/translate.h).
std::string WhyOf(const StandardForm &form);

// Whether the system of the row id has a usual form of its own.
bool HasStandardForms(std::string_view id);

// The standard form of n (0..79999) in the system of the row id; convert is
// the row's converter, nullptr for a picture row.
StandardForm StandardFormOf(std::string_view id, Converter convert, int n);

} // namespace numerals
