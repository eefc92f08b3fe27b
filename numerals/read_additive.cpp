// Numerals whose signs add up: acrophonic, Old Hungarian, Old South Arabian,
// Egyptian and Aryabhata's letter numerals.
#include "numerals/read_decoders.h"

#include <algorithm>
#include <array>

namespace numerals::reading {

namespace {

std::optional<AdditiveSign> SignOf(std::span<const AdditiveSign> signs, char32_t c)
{
    const auto it = std::ranges::find(signs, c, &AdditiveSign::sign);
    return it == signs.end() ? std::nullopt : std::optional(*it);
}

// Values never rise, and no value follows itself more often than its sign allows.
Decoded SumDescending(std::span<const AdditiveSign> signs, Text text)
{
    if (text.empty())
        return std::nullopt;
    Value total = 0;
    int previous = 0;
    int run = 0;
    for (char32_t c : text) {
        const auto sign = SignOf(signs, c);
        if (!sign || (previous != 0 && sign->value > previous))
            return std::nullopt;
        run = sign->value == previous ? run + 1 : 1;
        if (run > sign->most)
            return std::nullopt;
        previous = sign->value;
        total += sign->value;
    }
    return total;
}

Decoded ReadDescending(const AdditiveSigns &signs, Text text)
{
    const auto mark = signs.thousands ? text.find(signs.thousands) : Text::npos;
    if (mark == Text::npos)
        return SumDescending(signs.signs, text);
    // The sign of a thousand alone counts one thousand.
    const auto sum = [&signs](Text part) { return SumDescending(signs.signs, part); };
    return AroundMultiplier(text.substr(0, mark), text.substr(mark + 1), 1000, true, sum, sum);
}

} // namespace

Decoded ReadAdditive(const AdditiveSigns &signs, Text text)
{
    int ends = 0;
    if (signs.enclosing && !text.empty() && text.front() == signs.enclosing) {
        text.remove_prefix(1);
        ++ends;
    }
    if (signs.enclosing && !text.empty() && text.back() == signs.enclosing) {
        text.remove_suffix(1);
        ++ends;
    }
    // Both ends and nothing between: the row's zero.
    if (ends == 2 && text.empty())
        return 0;
    if (const Decoded value = ReadDescending(signs, text))
        return value;
    if (!signs.eitherOrder)
        return std::nullopt;
    const std::u32string reversed(text.rbegin(), text.rend());
    return ReadDescending(signs, reversed);
}

Decoded ReadEgyptian(Text text)
{
    // Stroke, hobble, coil, lotus, finger, tadpole.
    constexpr std::array<std::pair<char32_t, Value>, 6> kSigns{{
        {U'\U000133E4', 1},
        {U'\U00013386', 10},
        {U'\U00013362', 100},
        {U'\U000131BC', 1000},
        {U'\U000130AD', 10000},
        {U'\U00013190', 100000},
    }};
    constexpr char32_t kFirstJoiner = 0x13430;
    constexpr char32_t kLastJoiner = 0x1343F;
    std::array<int, kSigns.size()> counts{};
    bool any = false;
    for (char32_t c : text) {
        if (c >= kFirstJoiner && c <= kLastJoiner)
            continue;
        const auto it = std::ranges::find(kSigns, c, &std::pair<char32_t, Value>::first);
        if (it == kSigns.end())
            return std::nullopt;
        if (++counts[static_cast<std::size_t>(it - kSigns.begin())] > 9)
            return std::nullopt;
        any = true;
    }
    if (!any)
        return std::nullopt;
    Value total = 0;
    for (std::size_t i = 0; i < kSigns.size(); ++i)
        total += counts[i] * kSigns[i].second;
    return total;
}

namespace {

// The consonants from ka on: the five classes count 1..25, then ya..ha count
// 30..100; 0 marks letters that are no numeral.
constexpr char32_t kFirstConsonant = U'क';
constexpr std::array<int, 37> kConsonantValues = {
    1,  2, 3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,  19,
    20, 0, 21, 22, 23, 24, 25, 30, 40, 0,  50, 0,  0,  60, 70, 80, 90, 100,
};

constexpr char32_t kVirama = U'\u094D';

// The vowel signs: ā counts as a; i, ī a hundred; u, ū ten thousand; ṛ a million.
constexpr std::array<std::pair<char32_t, Value>, 5> kVowelSigns{{
    {U'\u093E', 1},
    {U'\u093F', 100},
    {U'\u0940', 100},
    {U'\u0941', 10000},
    {U'\u0943', 1000000},
}};

int ConsonantValue(char32_t c)
{
    if (c < kFirstConsonant || c >= kFirstConsonant + kConsonantValues.size())
        return 0;
    return kConsonantValues[c - kFirstConsonant];
}

std::optional<Value> VowelFactor(char32_t c)
{
    const auto it = std::ranges::find(kVowelSigns, c, &std::pair<char32_t, Value>::first);
    return it == kVowelSigns.end() ? std::nullopt : std::optional(it->second);
}

} // namespace

// Each syllable is a consonant, or consonants joined by the virama, with one
// vowel: every consonant of it counts its value times the vowel's place.
Decoded ReadAryabhata(Text text)
{
    if (text.empty())
        return std::nullopt;
    Value total = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        Value consonants = 0;
        for (;;) {
            const int value = at < text.size() ? ConsonantValue(text[at]) : 0;
            if (value == 0)
                return std::nullopt;
            consonants += value;
            ++at;
            if (at + 1 < text.size() && text[at] == kVirama)
                ++at;
            else
                break;
        }
        Value factor = 1;
        if (at < text.size()) {
            if (const auto vowel = VowelFactor(text[at])) {
                factor = *vowel;
                ++at;
            }
        }
        total += consonants * factor;
        if (total > kLargestValue)
            return std::nullopt;
    }
    return total;
}

} // namespace numerals::reading
