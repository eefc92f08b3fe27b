// SPDX-License-Identifier: GPL-3.0-or-later
// What a person is told about each row: the system's full name, a word on
// where and when it was used, how its reading is written as text and how its
// number is taken apart sign by sign.
#pragma once

#include <string>
#include <string_view>

namespace numerals {

// How a row's signs become text.
enum class Script {
    Unicode,            // its signs are Unicode numerals, in the order shown
    UnicodeWords,       // Unicode number words, a blank between them
    UnicodeRightToLeft, // Unicode signs of a script written right to left: the row shows them last first
    Devanagari,         // Unicode, with the vowel sign that the row shows before its consonant put after it
    Transcribed,        // no encoding: the digits' values in the row's base
    PostalBars,         // five places of bar or gap per digit
    Morse,              // dots and dashes
    Latin,              // letters of the system font, as they are
    MayaPicture,
    KoreanPicture,
    AssyrianPicture,
    HieraticPicture,
};

// How the number shown is taken apart for the explanation.
enum class Breakdown {
    Roman,            // runs of one letter and subtractive pairs
    TypedDigits,      // one sign per character typed, times the powers of ten
    DigitCodes,       // one code per character typed: which digit each code stands for
    ValueDigits,      // the value's digits in the row's base, times its powers
    LongCount,        // places of 1, 20, 360 and 7200
    Sexagesimal,      // groups of 1, 60 and 3600
    DecimalPlaces,    // one term per decimal place, highest first
    LowestPlaceFirst, // units, tens, hundreds and myriads, lowest first
};

// What kind of system a row shows, as the guide groups them and the practice chooses them.
enum class SystemKind {
    Historical,   // scripts and counting of past cultures
    LivingDigits, // digits and numerals in use today
    Code,         // codes that write numbers for touch, sound, mail or hands
    Invented,     // numerals of invented worlds
};

// The kinds in the order the guide and the practice list them.
inline constexpr SystemKind kSystemKinds[]
    = {SystemKind::Historical, SystemKind::LivingDigits, SystemKind::Code, SystemKind::Invented};

struct RowNote {
    const char *id = "";
    const char *name = ""; // Russian UTF-8 (translated by NameOf and its kin), the system's full name
    SystemKind kind = SystemKind::Historical;
    const char *about = "";  // UTF-8, where and when it was used and how it writes numbers
    const char *source = ""; // UTF-8, the published work the history in about rests on
    Script script = Script::Unicode;
    Breakdown breakdown = Breakdown::TypedDigits;
    int base = 10;
    int opening = 0;         // signs before the number itself (brackets, an opening sign)
    int closing = 0;         // signs after it
    int topPlace = 10000;    // the highest decimal place of its own; everything above it counts in it
    bool readsTyped = false; // writes the characters typed rather than the value (digit rows always do)
    char32_t digitsFrom = 0; // the reading writes digit d as this code point + d, whatever glyph the row shares
    // A code that draws another script's sign for one the system lacks (the
    // Manchu zero, drawn as the Pahawh Hmong nine): the reading leaves it out.
    char16_t borrowed = 0;
};

// The note's name, about and source in the reader's language (numerals/translate.h).
std::string NameOf(const RowNote &note);
std::string AboutOf(const RowNote &note);
std::string SourceOf(const RowNote &note);

// The note of a row, or nullptr for an unknown id.
const RowNote *FindRowNote(std::string_view id);

} // namespace numerals
