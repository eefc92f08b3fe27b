// SPDX-License-Identifier: GPL-3.0-or-later
// The conventional written form of a number in a row's system, as Unicode
// text that other software writes and people type, where the system has one:
// Hebrew with geresh and gershayim, Roman numerals above 3999 with ↁ ↂ ↇ,
// Ethiopic hundreds grouped, counting rods alternating their unit and tens
// forms, and so on.
#pragma once

#include "numerals/primitives.h"

#include <string>
#include <string_view>

namespace numerals {

struct StandardForm {
    std::string text;     // UTF-8; empty when the system has no such form for the number
    std::string_view why; // one plain sentence on how it differs from what the row draws
};

// The form's why in the reader's language (numerals/translate.h).
std::string WhyOf(const StandardForm &form);

// The standard form of n (0..79999) in the system of the row id; convert is
// the row's converter, nullptr for a picture row.
StandardForm StandardFormOf(std::string_view id, Converter convert, int n);

} // namespace numerals
