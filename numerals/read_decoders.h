// SPDX-License-Identifier: GPL-3.0-or-later
// The decoders behind ReadNumeral: one routine per family of notations, each
// given a table of its signs. A decoder gets the text without surrounding
// blanks, as code points, and returns its value or nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace numerals::reading {

using Text = std::u32string_view;
using Value = std::int64_t;
using Decoded = std::optional<Value>;

// Larger values are refused, so every accepted value fits the input box.
inline constexpr Value kLargestValue = INT32_MAX;

// Count signs with consecutive code points from first on.
template<char32_t First, std::size_t Count = 10>
inline constexpr std::array<char32_t, Count> kRun = [] {
    std::array<char32_t, Count> run{};
    for (std::size_t i = 0; i < Count; ++i)
        run[i] = First + static_cast<char32_t>(i);
    return run;
}();

template<char32_t First, std::size_t Count = 10>
inline constexpr Text kRunText{kRun<First, Count>.data(), Count};

// Where sign stands in signs, if it does.
inline std::optional<std::size_t> IndexIn(Text signs, char32_t sign)
{
    const auto at = signs.find(sign);
    return at == Text::npos ? std::nullopt : std::optional(at);
}

// The digit of sign in a list of pairs: a sign, then its digit '0'..'9'.
std::optional<int> PairedDigit(Text pairs, char32_t sign);

// The text without any of the given signs.
std::u32string Without(Text text, Text dropped);

// The parts of text between separators; nothing if a part is empty.
std::optional<std::vector<Text>> SplitAt(Text text, Text separator);

// Digits most significant first, one per part between separators, each read
// by digitOf (nothing: not a digit) and below base.
template<typename DigitOf>
Decoded ReadSeparatedDigits(Text text, Text separator, Value base, DigitOf digitOf)
{
    const auto parts = SplitAt(text, separator);
    if (!parts)
        return std::nullopt;
    Value value = 0;
    for (const Text part : *parts) {
        const std::optional<int> digit = digitOf(part);
        if (!digit || *digit >= base)
            return std::nullopt;
        value = value * base + *digit;
        if (value > kLargestValue)
            return std::nullopt;
    }
    return value;
}

// A number written around a multiplier sign: the count before the sign times
// factor, plus the number after it. No count is one where emptyCount says
// so; nothing after the sign is zero, and a blank may open it.
template<typename ReadCount, typename ReadRest>
Decoded AroundMultiplier(Text before, Text after, Value factor, bool emptyCount, ReadCount readCount, ReadRest readRest)
{
    if (!after.empty() && after.front() == U' ')
        after.remove_prefix(1);
    const Decoded count = before.empty() && emptyCount ? Decoded(1) : readCount(before);
    const Decoded rest = after.empty() ? Decoded(0) : readRest(after);
    if (!count || !rest || *rest >= factor || *count > kLargestValue / factor)
        return std::nullopt;
    return *count * factor + *rest;
}

// Place-value digits, most significant first; the base is the number of digits.
struct DigitSet {
    Text digits;       // the sign of each digit, zero first
    Text more = {};    // further signs as pairs: the sign, then its digit '0'..'9'
    Text opening = {}; // a sign that may open the number (Braille's number sign)
};
Decoded ReadPlaceValue(const DigitSet &set, Text text);
// The Maya calendar's day count in base-20 digits: the second place goes
// only to 17, so the places are worth 1, 20, 360, 7200 and so on.
Decoded ReadDayCount(const DigitSet &twenty, Text text);
Decoded ReadMorse(Text text);
Decoded ReadPostalBars(Text text);
Decoded ReadCuneiform(Text text);

// Signs without a code point, written out: a row's digits as numbers in
// decimal with the base after them, and hieratic signs by their values.
Decoded ReadTranscription(Text text);
Decoded ReadHieraticNames(Text text);

// Signs that add up, most valuable first (or, where allowed, last).
struct AdditiveSign {
    Text sign; // one character, or the value in brackets where the sign has no code point
    int value;
    int most; // how many signs of this value may follow each other
};
struct AdditiveSigns {
    std::span<const AdditiveSign> signs;
    bool eitherOrder = false; // right-to-left scripts: the reversed order is read too
    char32_t thousands = 0;   // multiplies the signs before it by a thousand
    char32_t enclosing = 0;   // may stand at the ends of the number
};
Decoded ReadAdditive(const AdditiveSigns &signs, Text text);
Decoded ReadEgyptian(Text text);
Decoded ReadAryabhata(Text text);

// Roman numerals in ASCII letters, with the thousands of 5000 and up written
// as a Roman count followed by 'M or as the signs ↁ ↂ ↇ among the letters,
// and in the Unicode Roman numeral signs.
Decoded ReadRomanLetters(Text text);
Decoded ReadRomanSigns(Text text);

// One letter per non-zero place, units, tens, hundreds and thousands each a
// run of nine letters; a script without letters for a higher place reuses
// those of a lower one.
struct PlaceLetters {
    std::array<char32_t, 4> firstLetter; // the letter of 1, 10, 100 and 1000; 0: none
    std::array<int, 2> reused;           // the places whose letters the thousands and ten thousands use
    char32_t otherCase = 0;              // the same letters in the other case, from this on
    char32_t myriadMark = 0;             // after a units letter, makes it ten thousands
};
Decoded ReadPlaceLetters(const PlaceLetters &letters, Text text);
// Every value the letters may stand for, the lowest places first: a letter
// of a reused run stands for its own place or a higher one.
std::vector<Value> PlaceLetterValues(const PlaceLetters &letters, Text text);
// Gothic letters, dotted (·𐌹𐌱·) or not, or a count and the word for thousand.
Decoded ReadGothic(const PlaceLetters &letters, Text text);
Decoded ReadEthiopic(Text text);
Decoded ReadHebrew(Text text);
// The whole thousands that a lone letter with a geresh also stands for.
std::vector<Value> HebrewAlsoMeans(Text text);
Decoded ReadIonian(Text text);

// A digit before a place sign multiplies it; a myriad sign multiplies all before it.
struct MultiplierSigns {
    Text digits;      // zero, then 1..9
    Text more;        // further digit signs as pairs: the sign, then '0'..'9'
    Text places;      // ten, hundred, thousand
    Text morePlaces;  // further place signs as pairs: the sign, then '1'..'3'
    Text myriads;     // signs of ten thousand
    Text distinctive; // if given, the text must hold one of these signs
    bool zeroAlone;   // a zero digit alone is zero, where no digit-by-digit system reads it
};
Decoded ReadMultiplied(const MultiplierSigns &signs, Text text);
Decoded ReadManchu(Text text);

} // namespace numerals::reading
