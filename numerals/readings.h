// SPDX-License-Identifier: GPL-3.0-or-later
// The reading of a row: the Unicode text of what the row shows, for copying,
// reading aloud and printing.
#pragma once

#include "numerals/primitives.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace numerals {

struct Reading {
    std::string text;     // UTF-8; empty when the row shows nothing
    bool encoded = false; // Unicode numerals, rather than a transcription of unencoded signs

    friend bool operator==(const Reading &, const Reading &) = default;
};

// The reading of a text row from the codes it shows (its converter's text).
Reading ReadGlyphText(std::string_view id, const GlyphText &shown);

// The reading of a row for the accepted raw text of the box and its value n
// (0..79999); convert is the row's converter, nullptr for a picture row.
// Where the row writes a sign for each character typed, a character that is
// not a digit reads as itself, never as the sign its code happens to land on.
Reading ReadRow(std::string_view id, Converter convert, std::u16string_view raw, int n);

// What reading a row needs — its note and the text of each of its signs —
// made once per row. A caller that reads many rows many times (a table of
// every number) keeps it, and the box's text read once per number, rather
// than finding the row by its id and reading the text again for each row.
struct RowSigns;
const RowSigns &SignsOfRow(std::string_view id);
Reading ReadRow(const RowSigns &row, Converter convert, const BoxText &box, int n);

// The reading of a picture row ("maya", "korean", "assyrian", "hieratic") for
// a number from 0 to 79999.
Reading ReadPicture(std::string_view id, int n);

// The places of n as the Maya calendar counts them, most significant first:
// worth 7200, 360, 20 and 1, the second lowest wrapping at 18, above 7200 as
// many places of 20 as needed; at least three places.
std::vector<int> LongCountDigits(int n);

// The three places of n counted in sixties, worth 3600, 60 and 1, highest
// first, and whether each writes its units when they are 0 (as the zero
// sign): never the first, the middle one when n has a place of sixties, and
// always the last.
struct SexagesimalPlace {
    int digit = 0; // 0 to 59; the first place may go higher
    int worth = 1;
    bool writesZero = false;
};
std::array<SexagesimalPlace, 3> SexagesimalPlaces(int n);

// A place of the Assyrian picture that shows signs, highest first: its
// cuneiform signs, its digit (0 to 59) and the worth of its place.
struct SignGroup {
    std::string signs;
    int digit = 0;
    int place = 1;
};
std::vector<SignGroup> AssyrianGroups(int n);

// A reading's Unicode signs in the order they are read, one entry per code
// the row shows (blanks left out), without the row's opening and closing
// signs; used to name the signs of each term of an explanation.
std::vector<std::string> ReadingSigns(std::string_view id, const GlyphText &shown);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string &text, char32_t c);

// The UTF-8 form of a code point.
std::string Utf8(char32_t c);

// The code points of a UTF-8 text, each as its own UTF-8 text.
std::vector<std::string> CodePoints(std::string_view text);

// The code point that a UTF-8 text of one code point spells.
char32_t Decoded(std::string_view point);

// A UTF-8 text as code points.
std::u32string Utf32(std::string_view text);

// A UTF-8 text as UTF-16, as the reader of numerals takes it.
std::u16string Utf16(std::string_view text);

// What closes a transcription in the base, " (основание 16)", in the reader's language.
const std::string &BaseSuffix(int base);

// The plain decimal text of n, as the box would hold it.
std::u16string DecimalText(int n);

// The digits of a non-negative n in a base, most significant first; 0 has one digit.
std::vector<int> DigitsInBase(int n, int base);

} // namespace numerals
