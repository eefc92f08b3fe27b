// SPDX-License-Identifier: GPL-3.0-or-later
// Alphabetic numerals, one letter per non-zero place: Armenian, Gothic,
// Ethiopic, Hebrew and Ionian Greek.
#include "numerals/read_decoders.h"

#include "numerals/hebrew_order.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

namespace numerals::reading {

namespace {

Value PowerOfTen(int place)
{
    Value power = 1;
    for (int i = 0; i < place; ++i)
        power *= 10;
    return power;
}

struct PlacedLetter {
    int letterPlace; // the place of the letter's own run: 0 units .. 3 thousands
    int digit;
};

std::optional<PlacedLetter> PlaceOf(const PlaceLetters &letters, char32_t c)
{
    const char32_t shift = letters.otherCase ? letters.otherCase - letters.firstLetter[0] : 0;
    const char32_t sameCase = shift && c >= letters.otherCase ? c - shift : c;
    for (const char32_t sign : {c, sameCase}) {
        for (std::size_t place = 0; place < letters.firstLetter.size(); ++place) {
            const char32_t first = letters.firstLetter[place];
            if (first && sign >= first && sign < first + 9)
                return PlacedLetter{static_cast<int>(place), static_cast<int>(sign - first) + 1};
        }
    }
    return std::nullopt;
}

// The places a letter may stand for, lowest first: its run's own, and those
// that reuse its run; only the ten thousands if it bears the myriad mark.
std::vector<int> PlacesOf(const PlaceLetters &letters, const PlacedLetter &letter, bool marked)
{
    constexpr int kTenThousands = 4;
    if (marked)
        return letter.letterPlace == 0 ? std::vector<int>{kTenThousands} : std::vector<int>{};
    std::vector<int> places;
    if (letters.firstLetter[static_cast<std::size_t>(letter.letterPlace)])
        places.push_back(letter.letterPlace);
    for (int higher = 3; higher <= kTenThousands; ++higher) {
        if (letters.reused[static_cast<std::size_t>(higher - 3)] == letter.letterPlace)
            places.push_back(higher);
    }
    return places;
}

} // namespace

namespace {

// The places of the letters before end, read from the units up: each letter
// takes a place above the last one that its run may stand for, the lowest
// first; every value found goes to values.
void CollectPlaceValues(const PlaceLetters &letters, Text text, std::size_t end, int last, Value total,
                        std::vector<Value> &values)
{
    if (end == 0) {
        values.push_back(total);
        return;
    }
    std::size_t at = end - 1;
    const bool marked = letters.myriadMark && text[at] == letters.myriadMark;
    if (marked && at-- == 0)
        return;
    const auto letter = PlaceOf(letters, text[at]);
    if (!letter)
        return;
    for (const int place : PlacesOf(letters, *letter, marked)) {
        if (place > last)
            CollectPlaceValues(letters, text, at, place, total + letter->digit * PowerOfTen(place), values);
    }
}

} // namespace

std::vector<Value> PlaceLetterValues(const PlaceLetters &letters, Text text)
{
    std::vector<Value> values;
    if (!text.empty())
        CollectPlaceValues(letters, text, text.size(), -1, 0, values);
    return values;
}

Decoded ReadPlaceLetters(const PlaceLetters &letters, Text text)
{
    const std::vector<Value> values = PlaceLetterValues(letters, text);
    return values.empty() ? std::nullopt : Decoded(values.front());
}

namespace {

// Gothic numerals are set off by dots; the thousands are a count and the
// word for thousand (þūsundi, in the plural þūsundjōs and its cases).
constexpr Text kGothicDots = U"·⸱.";
constexpr std::array<Text, 5> kGothicThousand = {
    U"𐌸𐌿𐍃𐌿𐌽𐌳𐌹", U"𐌸𐌿𐍃𐌿𐌽𐌳𐌾𐍉𐍃", U"𐌸𐌿𐍃𐌿𐌽𐌳𐌾𐍉𐌼", U"𐌸𐌿𐍃𐌿𐌽𐌳𐌾𐍉", U"𐌸𐌿𐍃𐌿𐌽𐌳𐌰𐌹",
};

// Letters below a thousand, between dots or without them.
Decoded ReadGothicLetters(const PlaceLetters &letters, Text text)
{
    if (text.size() >= 3 && kGothicDots.find(text.front()) != Text::npos && kGothicDots.find(text.back()) != Text::npos)
        text = text.substr(1, text.size() - 2);
    if (text.find_first_of(kGothicDots) != Text::npos || text.find(U' ') != Text::npos)
        return std::nullopt;
    return ReadPlaceLetters(letters, text);
}

} // namespace

// A count of thousands and the word for thousand, then maybe the rest after
// a blank; otherwise letters, dotted or not, as one per place.
Decoded ReadGothic(const PlaceLetters &letters, Text text)
{
    for (const Text word : kGothicThousand) {
        const auto at = text.find(word);
        if (at == Text::npos || at == 0 || text[at - 1] != U' ')
            continue;
        const auto readBelowThousand = [&letters](Text part) {
            const Decoded value = ReadGothicLetters(letters, part);
            return value && *value < 1000 ? value : std::nullopt;
        };
        return AroundMultiplier(text.substr(0, at - 1), text.substr(at + word.size()), 1000, false, readBelowThousand,
                                readBelowThousand);
    }
    return ReadGothicLetters(letters, text);
}

// Ethiopic: numbers below a hundred (a tens sign and a units sign), each
// multiplied by the hundred sign ፻ or the ten thousand sign ፼ that follows;
// a multiplier alone counts once. The groups of hundreds must fall.
Decoded ReadEthiopic(Text text)
{
    constexpr char32_t kOne = 0x1369;
    constexpr char32_t kTen = 0x1372;
    constexpr char32_t kHundred = 0x137B;
    constexpr char32_t kTenThousand = 0x137C;
    Value total = 0;
    Value hundreds = 0;
    Value lastGroup = 100;
    bool any = false;
    std::size_t at = 0;
    while (at < text.size() || !any) {
        Value pair = 0;
        bool hasPair = false;
        if (at < text.size() && text[at] >= kTen && text[at] < kTen + 9) {
            pair += (text[at++] - kTen + 1) * 10;
            hasPair = true;
        }
        if (at < text.size() && text[at] >= kOne && text[at] < kOne + 9) {
            pair += text[at++] - kOne + 1;
            hasPair = true;
        }
        const Value count = hasPair ? pair : 1;
        const char32_t multiplier = at < text.size() ? text[at] : 0;
        if (multiplier == kTenThousand && !any) {
            total += count * 10000;
        } else if (multiplier == kHundred && count < lastGroup) {
            lastGroup = count;
            hundreds += count * 100;
        } else if (at == text.size() && hasPair) {
            total += pair;
        } else {
            return std::nullopt;
        }
        at += multiplier ? 1 : 0;
        any = true;
    }
    // Ten thousands or more take the ten thousand sign.
    return hundreds < 10000 ? Decoded(total + hundreds) : std::nullopt;
}

namespace {

// Hebrew letters from alef to tav; the final letters count 500..900.
constexpr char32_t kAlef = U'א';
constexpr std::array<int, 27> kHebrewValues = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 500, 20, 30, 600, 40, 700, 50, 60, 70, 800, 80, 900, 90, 100, 200, 300, 400,
};
constexpr Text kGeresh = U"׳'’";
constexpr Text kFinalLetters = U"ךםןףץ"; // each just before its plain letter
constexpr Text kGershayim = U"״\"”";

int HebrewValue(char32_t c)
{
    return c >= kAlef && c < kAlef + kHebrewValues.size() ? kHebrewValues[c - kAlef] : 0;
}

bool IsFinalHundred(int value)
{
    return value >= 500;
}

// Below a thousand: the hundreds as one final letter or falling letters
// from qof to tav (tav repeated), one tens letter, one units letter; fifteen
// and sixteen are nine and six, nine and seven. Gershayim may stand before
// the last letter.
Decoded ReadHebrewBelowThousand(Text text)
{
    std::u32string withoutMark;
    Text letters = text;
    if (text.size() >= 3 && kGershayim.find(text[text.size() - 2]) != Text::npos) {
        withoutMark = std::u32string(text.substr(0, text.size() - 2)) + text.back();
        letters = withoutMark;
    }
    if (letters.empty())
        return std::nullopt;
    // A final letter that ends several letters is the plain one (תש״ף is 780);
    // only at the front does it count as a hundred.
    std::u32string plainEnd;
    if (letters.size() >= 2 && kFinalLetters.find(letters.back()) != Text::npos) {
        plainEnd = std::u32string(letters);
        plainEnd.back() += 1;
        letters = plainEnd;
    }
    for (const auto &reordered : {std::span<const ReorderedHebrew>(kReorderedHebrew),
                                  std::span<const ReorderedHebrew>(kTraditionallyReorderedHebrew)}) {
        if (const auto it = std::ranges::find(reordered, letters, &ReorderedHebrew::letters); it != reordered.end())
            return it->value;
    }
    Value total = 0;
    std::size_t at = 0;
    const auto value
        = [&](std::size_t ahead = 0) { return at + ahead < letters.size() ? HebrewValue(letters[at + ahead]) : 0; };
    if (IsFinalHundred(value())) {
        total += value();
        ++at;
    } else {
        int previous = 1000;
        while (value() >= 100 && value() < 500 && (value() < previous || (value() == 400 && previous == 400))) {
            previous = value();
            total += previous;
            ++at;
        }
    }
    if (total >= 1000)
        return std::nullopt;
    if (value() == 9 && (value(1) == 6 || value(1) == 7)) {
        total += 9 + value(1);
        at += 2;
    } else {
        // The tens letter, then the units letter, each if there is one.
        for (const int place : {10, 1}) {
            if (value() >= place && value() < place * 10) {
                total += value();
                ++at;
            }
        }
    }
    return at == letters.size() ? Decoded(total) : std::nullopt;
}

// Below a thousand, as a single letter also with a geresh that marks it as
// a numeral (ה׳ is five).
Decoded ReadHebrewMarked(Text text)
{
    if (text.size() == 2 && kGeresh.find(text[1]) != Text::npos)
        text.remove_suffix(1);
    return ReadHebrewBelowThousand(text);
}

constexpr Text kThousandWord = U"אלף";
constexpr Text kTwoThousandWord = U"אלפיים";
constexpr Text kThousandsWord = U" אלפים";

} // namespace

std::vector<Value> HebrewAlsoMeans(Text text)
{
    // The row marks thousands with one geresh, so its whole thousands of one
    // letter look like the letter marked as a numeral (א׳, 1 or 1000).
    if (text.size() != 2 || kGeresh.find(text[1]) == Text::npos)
        return {};
    const Decoded count = ReadHebrewBelowThousand(text.substr(0, 1));
    return count ? std::vector<Value>{*count * 1000} : std::vector<Value>{};
}

// In written (logical) order. A geresh after a number below a thousand makes
// thousands of it, and the rest of the number may follow, maybe after a
// blank; a count of one letter may keep its own geresh before that of the
// thousands (ע׳׳ is 70000). Round thousands may be words: אלף, אלפיים, and
// a count before אלפים (ה׳ אלפים is 5000).
Decoded ReadHebrew(Text text)
{
    if (text == kThousandWord)
        return 1000;
    if (text == kTwoThousandWord)
        return 2000;
    if (text.ends_with(kThousandsWord)) {
        const Decoded count = ReadHebrewMarked(text.substr(0, text.size() - kThousandsWord.size()));
        return count && *count >= 3 ? Decoded(*count * 1000) : std::nullopt;
    }
    const auto geresh = text.find_first_of(kGeresh);
    if (geresh == Text::npos || (geresh == 1 && text.size() == 2))
        return ReadHebrewMarked(text);
    const bool doubled = geresh == 1 && kGeresh.find(text[2]) != Text::npos;
    return AroundMultiplier(text.substr(0, geresh), text.substr(geresh + (doubled ? 2 : 1)), 1000, false,
                            ReadHebrewBelowThousand, ReadHebrewMarked);
}

namespace {

struct GreekLetter {
    char32_t letter;
    int value;
};

constexpr std::array<GreekLetter, 31> kGreekLetters{{
    {U'α', 1},   {U'β', 2},   {U'γ', 3},   {U'δ', 4},   {U'ε', 5},   {U'ϛ', 6},   {U'ς', 6},   {U'ϝ', 6},
    {U'ζ', 7},   {U'η', 8},   {U'θ', 9},   {U'ι', 10},  {U'κ', 20},  {U'λ', 30},  {U'μ', 40},  {U'ν', 50},
    {U'ξ', 60},  {U'ο', 70},  {U'π', 80},  {U'ϟ', 90},  {U'ϙ', 90},  {U'ρ', 100}, {U'σ', 200}, {U'τ', 300},
    {U'υ', 400}, {U'φ', 500}, {U'χ', 600}, {U'ψ', 700}, {U'ω', 800}, {U'ϡ', 900}, {U'ͳ', 900},
}};
// Capitals of the letters that left the alphabet, each just before its small letter.
constexpr Text kArchaicCapitals = U"ͲϘϚϜϞϠ";
constexpr char32_t kCapitalMu = U'Μ';
constexpr Text kLowerKeraia = U"͵,";
constexpr Text kKeraia = U"\u0374\u02B9'’´′";

bool IsPlainCapital(char32_t c)
{
    return c >= U'Α' && c <= U'Ω';
}

bool IsCapital(char32_t c)
{
    return IsPlainCapital(c) || kArchaicCapitals.find(c) != Text::npos;
}

char32_t LowerGreek(char32_t c)
{
    if (IsPlainCapital(c))
        return c + 0x20;
    return kArchaicCapitals.find(c) != Text::npos ? c + 1 : c;
}

int GreekValue(char32_t c)
{
    const auto it = std::ranges::find(kGreekLetters, LowerGreek(c), &GreekLetter::letter);
    return it == kGreekLetters.end() ? 0 : it->value;
}

int PlaceOfValue(Value v)
{
    int place = 0;
    for (; v >= 10; v /= 10)
        ++place;
    return place;
}

// The value of the sign or signs at the front of text, which it consumes:
// ͵ and a units letter for the thousands, στ for six, or one letter.
Value TakeGreekSign(Text &text)
{
    Value value = 0;
    std::size_t length = 1;
    if (kLowerKeraia.find(text[0]) != Text::npos) {
        const int units = text.size() > 1 ? GreekValue(text[1]) : 0;
        value = units < 10 ? units * 1000 : 0;
        length = 2;
    } else if (text.size() > 1 && LowerGreek(text[0]) == U'σ' && LowerGreek(text[1]) == U'τ') {
        value = 6;
        length = 2;
    } else {
        value = GreekValue(text[0]);
    }
    text.remove_prefix(length);
    return value;
}

// How many myriads the sign or signs at the front of text count, which it
// consumes: a units letter and the myriad sign Μ or μ (a units letter never
// stands before forty), or Μ alone in a text without keraia and without other
// capitals; elsewhere Μ is forty. A blank may part them from the rest.
Value TakeMyriads(Text &text, bool keraia)
{
    const int units = text.size() > 1 && LowerGreek(text[1]) == U'μ' ? GreekValue(text[0]) : 0;
    const bool otherCapitals = std::ranges::any_of(text, [](char32_t c) { return IsCapital(c) && c != kCapitalMu; });
    Value myriads = 0;
    if (units > 0 && units < 10) {
        myriads = units;
        text.remove_prefix(2);
    } else if (text[0] == kCapitalMu && !keraia && !otherCapitals) {
        myriads = 1;
        text.remove_prefix(1);
    }
    if (myriads > 0 && text.size() > 1 && text[0] == U' ')
        text.remove_prefix(1);
    return myriads;
}

} // namespace

// An optional myriad part, then thousands as ͵ and a units letter, hundreds,
// tens and units, at most one sign each, and an optional keraia.
Decoded ReadIonian(Text text)
{
    const bool keraia = !text.empty() && kKeraia.find(text.back()) != Text::npos;
    if (keraia)
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    const Value myriads = TakeMyriads(text, keraia);
    Value total = myriads * 10000;
    int lastPlace = myriads > 0 ? 4 : 5;
    while (!text.empty()) {
        const Value value = TakeGreekSign(text);
        if (value == 0 || PlaceOfValue(value) >= lastPlace)
            return std::nullopt;
        lastPlace = PlaceOfValue(value);
        total += value;
    }
    return total > 0 ? Decoded(total) : std::nullopt;
}

} // namespace numerals::reading
