// SPDX-License-Identifier: GPL-3.0-or-later
// What the guide to the systems knows beyond the notes: the names a learner
// may look a system up by, in Russian and English, the search over them, and
// each system's own signs, each alone with its value, for its table of signs.
#pragma once

#include "numerals/primitives.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace numerals {

// A system as the guide lists it: its row id and the caption its row has in
// the window, which is searched too.
struct GuideEntry {
    std::string_view id;
    std::string_view caption; // UTF-8
};

// The English name of the system of a row, empty for an unknown id.
std::string_view EnglishName(std::string_view id);

// The text as the search compares it: letters in lower case, ё as е, the
// marks inside a word (apostrophes, hyphens) left out, every other mark a
// blank, runs of blanks one.
std::string SearchFolded(std::string_view text);

// The entries whose caption, full name, English name or common names in
// Russian or English contain every word of the query, in the order given;
// every entry for a query without words.
std::vector<GuideEntry> FindSystems(std::string_view query, std::span<const GuideEntry> entries);

// The values of the system's own signs, smallest first: the digits of a
// digit script or of an invented one in its base, the units, tens, hundreds
// and thousands of a system that writes each with a sign of its own, the
// signs of an additive one, the zero where the system has one. A value comes
// twice where the system has two signs for it (Suzhou 〡 and 一). Empty for an
// unknown id.
std::span<const int> SignValues(std::string_view id);

// A sign of a system's table, alone: its value, its text as the readings
// write it, and how the row can show it — drawn for its value where that
// is the sign alone, otherwise as codes of the row's font where the font has
// the sign (an opening blank, then the code), otherwise only as its text.
struct GuideSign {
    int value = 0;
    std::string text; // UTF-8
    bool drawnAlone = false;
    GlyphText codes;
};

// The signs of the system of the row id, in the order of SignValues; convert
// is the row's converter, nullptr for a picture row.
std::vector<GuideSign> SignsOfSystem(std::string_view id, Converter convert);

} // namespace numerals
