// SPDX-License-Identifier: GPL-3.0-or-later
// The signs a learner writes a system's numerals with, for the buttons of
// the writing palette: the distinct signs of the system's readings of the
// numbers in the range, in the order they first come.
#pragma once

#include "practice/questions.h"

#include <string>
#include <vector>

namespace practice {

struct PaletteSign {
    std::string text;  // UTF-8, as the answer writes it
    char16_t code = 0; // the row's glyph code for it, 0 when the row has no glyph text
    int number = -1;   // a number the row, or its usual form, writes with this sign alone; -1 if none

    friend bool operator==(const PaletteSign &, const PaletteSign &) = default;
};

struct Palette {
    std::vector<PaletteSign> signs;
    // The signs are a transcription's units, written apart by " · "; a sign
    // that begins with + adds to the unit before it (4+5 is nine), and
    // alone it is a unit of its own without the + (5).
    bool units = false;
    // The numerals have blanks between their parts.
    bool blank = false;
};

Palette PaletteOf(const PracticeSystem &system, int range);

} // namespace practice
