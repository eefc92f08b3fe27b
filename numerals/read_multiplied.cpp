// SPDX-License-Identifier: GPL-3.0-or-later
// Numerals that multiply place signs by the digit before them: Chinese,
// Japanese, Sino-Korean and Suzhou numerals, and Manchu number words.
#include "numerals/read_decoders.h"

#include <algorithm>
#include <array>
#include <vector>

namespace numerals::reading {

namespace {

std::optional<int> MultiplierDigit(const MultiplierSigns &signs, char32_t c)
{
    if (const auto i = IndexIn(signs.digits, c))
        return static_cast<int>(*i);
    return PairedDigit(signs.more, c);
}

// 1 for ten, 2 for a hundred, 3 for a thousand.
std::optional<int> PlaceExponent(const MultiplierSigns &signs, char32_t c)
{
    if (const auto i = IndexIn(signs.places, c))
        return static_cast<int>(*i) + 1;
    return PairedDigit(signs.morePlaces, c);
}

constexpr std::array<Value, 4> kPowers = {1, 10, 100, 1000};

// Below ten thousand: places falling, each with an optional digit before it,
// then the units digit; a zero may stand between them.
Decoded ReadBelowMyriad(const MultiplierSigns &signs, Text text)
{
    Value total = 0;
    int lastExponent = 4;
    bool any = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto digit = MultiplierDigit(signs, text[at]);
        if (digit == 0) {
            if (at + 1 == text.size())
                return std::nullopt;
            continue;
        }
        int place = 0;
        if (!digit || at + 1 < text.size()) {
            // A place sign, alone or after its digit: only the units digit ends the text.
            if (digit)
                ++at;
            const auto exponent = PlaceExponent(signs, text[at]);
            if (!exponent)
                return std::nullopt;
            place = *exponent;
        }
        if (place >= lastExponent)
            return std::nullopt;
        lastExponent = place;
        total += digit.value_or(1) * kPowers[static_cast<std::size_t>(place)];
        any = true;
    }
    return any ? Decoded(total) : std::nullopt;
}

} // namespace

Decoded ReadMultiplied(const MultiplierSigns &signs, Text text)
{
    if (!signs.distinctive.empty() && text.find_first_of(signs.distinctive) == Text::npos)
        return std::nullopt;
    if (signs.zeroAlone && text.size() == 1 && MultiplierDigit(signs, text[0]) == 0)
        return 0;
    const auto myriad = text.find_first_of(signs.myriads);
    if (myriad == Text::npos)
        return ReadBelowMyriad(signs, text);
    // Sino-Korean may leave a blank after the ten thousands.
    const auto below = [&signs](Text part) { return ReadBelowMyriad(signs, part); };
    return AroundMultiplier(text.substr(0, myriad), text.substr(myriad + 1), 10000, true, below, below);
}

namespace {

struct ManchuWord {
    Text letters;
    int value;
};

// The words as the row's font names them in Unicode letters.
constexpr std::array<ManchuWord, 22> kManchuWords{{
    {U"\u185D\u182E\u1860", 1},                          // emu
    {U"\u1835\u1860\u1838\u185D", 2},                    // juwe
    {U"\u1873\u182F\u1820\u1828", 3},                    // ilan
    {U"\u1869\u1860\u1873\u1828", 4},                    // duin
    {U"\u1830\u1860\u1828\u1835\u1820", 5},              // sunja
    {U"\u1828\u1873\u1829\u1864\u1860\u1828", 6},        // ninggun
    {U"\u1828\u1820\u1869\u1820\u1828", 7},              // nadan
    {U"\u1835\u1820\u1874\u1861\u1828", 8},              // jakūn
    {U"\u1860\u1836\u1860\u1828", 9},                    // uyun
    {U"\u1835\u1860\u1838\u1820\u1828", 10},             // juwan
    {U"\u1868\u1823\u1876\u1823\u1865\u1823\u1828", 15}, // tofohon
    {U"\u1823\u1875\u1873\u1828", 20},                   // orin
    {U"\u1864\u1861\u1830\u1873\u1828", 30},             // gūsin
    {U"\u1869\u185D\u1865\u1873", 40},                   // dehi
    {U"\u1830\u1860\u1830\u1820\u1873", 50},             // susai
    {U"\u1828\u1873\u1828\u1835\u1860", 60},             // ninju
    {U"\u1828\u1820\u1869\u1820\u1828\u1835\u1860", 70}, // nadanju
    {U"\u1835\u1820\u1874\u1861\u1828\u1835\u1860", 80}, // jakūnju
    {U"\u1860\u1836\u1860\u1828\u1835\u1860", 90},       // uyunju
    {U"\u1868\u1820\u1829\u1864\u1861", 100},            // tanggū
    {U"\u182E\u1873\u1829\u1864\u1820\u1828", 1000},     // minggan
    {U"\u1868\u1860\u182E\u185D\u1828", 10000},          // tumen
}};

// The row draws this sign for zero and after a round hundred; its reading
// leaves it out, a text copied from the drawing may hold it.
constexpr char32_t kManchuZero = U'\U00016B59';
// Blanks that may stand between the words.
constexpr Text kManchuBlanks = U" \u202F\u180E";

// The values of the words, longest word first at each point; 0 for the zero sign.
std::optional<std::vector<int>> ManchuWords(Text text)
{
    std::vector<int> words;
    while (!text.empty()) {
        const ManchuWord *longest = nullptr;
        for (const ManchuWord &word : kManchuWords) {
            if (text.starts_with(word.letters) && (!longest || word.letters.size() > longest->letters.size()))
                longest = &word;
        }
        if (!longest && text.front() != kManchuZero)
            return std::nullopt;
        words.push_back(longest ? longest->value : 0);
        text.remove_prefix(longest ? longest->letters.size() : 1);
    }
    return words;
}

} // namespace

// A unit word (or none, for one) before each of ten thousand, thousand and
// hundred, then the tens word and the units word, ten and a unit for 11..19
// but fifteen a word of its own, or the zero sign after the places.
Decoded ReadManchu(Text text)
{
    const auto words = ManchuWords(Without(text, kManchuBlanks));
    if (!words || words->empty())
        return std::nullopt;
    const std::vector<int> &w = *words;
    std::size_t at = 0;
    const auto next = [&](std::size_t ahead = 0) { return at + ahead < w.size() ? w[at + ahead] : -1; };
    const auto isUnit = [](int v) { return v >= 1 && v <= 9; };
    Value total = 0;
    for (const int place : {10000, 1000, 100}) {
        if (isUnit(next()) && next(1) == place) {
            total += next() * place;
            at += 2;
        } else if (next() == place) {
            total += place;
            ++at;
        }
    }
    if (next() == 10 || (next() >= 20 && next() <= 90 && next() % 10 == 0)) {
        total += next();
        ++at;
        if (isUnit(next()))
            total += w[at++];
    } else if (next() == 15 || isUnit(next())) {
        total += w[at++];
    } else if (next() == 0 && at + 1 == w.size()) {
        ++at;
    }
    return at == w.size() ? Decoded(total) : std::nullopt;
}

} // namespace numerals::reading
