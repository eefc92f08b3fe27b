// Place-value digits of any script and base, and Morse digits.
#include "numerals/read_decoders.h"

#include <algorithm>

namespace numerals::reading {

std::optional<int> PairedDigit(Text pairs, char32_t sign)
{
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs[i] == sign)
            return static_cast<int>(pairs[i + 1] - U'0');
    }
    return std::nullopt;
}

std::u32string Without(Text text, Text dropped)
{
    std::u32string kept;
    for (char32_t c : text) {
        if (dropped.find(c) == Text::npos)
            kept.push_back(c);
    }
    return kept;
}

// Decimal digits may stand in groups of three after the first, separated by
// a blank, a thin or no-break space, or the Arabic thousands separator.
Decoded ReadPlaceValue(const DigitSet &set, Text text)
{
    constexpr Text kGroupSeparators = U" \u00A0\u2009\u202F\u066C";
    if (!text.empty() && !set.opening.empty() && text.front() == set.opening.front())
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    const auto base = static_cast<Value>(set.digits.size());
    Value value = 0;
    bool grouped = false;
    std::size_t groupSize = 0;
    for (char32_t c : text) {
        if (base == 10 && kGroupSeparators.find(c) != Text::npos) {
            if (groupSize == 0 || groupSize > 3 || (grouped && groupSize != 3))
                return std::nullopt;
            grouped = true;
            groupSize = 0;
            continue;
        }
        const auto index = IndexIn(set.digits, c);
        const auto digit = index ? std::optional(static_cast<int>(*index)) : PairedDigit(set.more, c);
        if (!digit)
            return std::nullopt;
        value = value * base + *digit;
        ++groupSize;
        if (value > kLargestValue)
            return std::nullopt;
    }
    if (grouped && groupSize != 3)
        return std::nullopt;
    return value;
}

namespace {

constexpr Text kMorseDots = U".·•∙⋅";
constexpr Text kMorseDashes = U"-−–—";
constexpr Text kMorseBreaks = U" /\t";

// A digit is five signs: d dots then dashes for 1..5, d - 5 dashes then dots
// for 6..9, five dashes for 0.
std::optional<int> MorseDigit(Text signs)
{
    if (signs.size() != 5)
        return std::nullopt;
    const bool dotFirst = kMorseDots.find(signs[0]) != Text::npos;
    const Text leading = dotFirst ? kMorseDots : kMorseDashes;
    const Text trailing = dotFirst ? kMorseDashes : kMorseDots;
    std::size_t run = 0;
    while (run < signs.size() && leading.find(signs[run]) != Text::npos)
        ++run;
    for (std::size_t i = run; i < signs.size(); ++i) {
        if (trailing.find(signs[i]) == Text::npos)
            return std::nullopt;
    }
    const int count = static_cast<int>(run);
    return dotFirst ? count : (count + 5) % 10;
}

} // namespace

Decoded ReadMorse(Text text)
{
    Value value = 0;
    bool any = false;
    std::size_t at = 0;
    while (at < text.size()) {
        if (kMorseBreaks.find(text[at]) != Text::npos) {
            ++at;
            continue;
        }
        const std::size_t end = std::min(text.find_first_of(kMorseBreaks, at), text.size());
        const auto digit = MorseDigit(text.substr(at, end - at));
        if (!digit)
            return std::nullopt;
        value = value * 10 + *digit;
        if (value > kLargestValue)
            return std::nullopt;
        any = true;
        at = end;
    }
    return any ? Decoded(value) : std::nullopt;
}

} // namespace numerals::reading
