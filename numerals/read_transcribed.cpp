// SPDX-License-Identifier: GPL-3.0-or-later
// Transcriptions of signs that have no code point: a row's digits written as
// decimal numbers with the base after them, and hieratic signs named by
// their values.
#include "numerals/read_decoders.h"
#include "numerals/readings.h"
#include "numerals/translate.h"

#include <array>
#include <utility>

namespace numerals::reading {

namespace {

constexpr Text kUnitSeparator = U" · ";

// What closes the transcriptions, as the rows write them in Russian; they
// are read in Russian and in the reader's language alike.
constexpr const char *kBaseClosing = QT_TRANSLATE_NOOP("Reading", " (основание %1)");
constexpr const char *kHieraticClosing = QT_TRANSLATE_NOOP("Reading", " (иератические знаки)");

// The text before suffix, if it ends with it.
std::optional<Text> Before(Text text, Text suffix)
{
    if (!text.ends_with(suffix))
        return std::nullopt;
    return text.substr(0, text.size() - suffix.size());
}

std::optional<int> NonZeroDigit(char32_t c)
{
    return c >= U'1' && c <= U'9' ? std::optional(static_cast<int>(c - U'0')) : std::nullopt;
}

// A number in ASCII digits without leading zeros.
std::optional<Value> DecimalNumber(Text text)
{
    constexpr std::size_t kLongest = 9;
    if (text.empty() || text.size() > kLongest || (text.front() == U'0' && text.size() > 1))
        return std::nullopt;
    Value value = 0;
    for (char32_t c : text) {
        if (c < U'0' || c > U'9')
            return std::nullopt;
        value = value * 10 + (c - U'0');
    }
    return value;
}

// A digit as a decimal number, or as one to four and a five (4+5 is nine),
// as the Oksidilogi row writes its upper digits.
std::optional<int> TranscribedDigit(Text unit)
{
    constexpr int kFive = 5;
    if (const auto counted = Before(unit, U"+5")) {
        const auto digit = counted->size() == 1 ? NonZeroDigit(counted->front()) : std::nullopt;
        return digit && *digit < kFive ? std::optional(*digit + kFive) : std::nullopt;
    }
    const auto number = DecimalNumber(unit);
    return number ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

// The units without the signs that may enclose them.
Text Unwrapped(Text units)
{
    constexpr std::array<std::pair<char32_t, char32_t>, 2> kWrappers{{{U'⟨', U'⟩'}, {U'(', U')'}}};
    for (const auto &[opening, closing] : kWrappers) {
        if (units.size() >= 2 && units.front() == opening && units.back() == closing)
            return units.substr(1, units.size() - 2);
    }
    return units;
}

constexpr std::array<Value, 5> kPlaceValues = {1, 10, 100, 1000, 10000};

struct HieraticSign {
    int digit;         // 1..9
    std::size_t place; // 0 for the units .. 4 for the ten thousands
};

// A sign is named by its value, a digit and zeros (900), or as a count of
// ten thousands (4×10000).
std::optional<HieraticSign> HieraticSignOf(Text name)
{
    constexpr std::size_t kTenThousands = 4;
    if (const auto count = Before(name, U"×10000")) {
        const auto digit = count->size() == 1 ? NonZeroDigit(count->front()) : std::nullopt;
        return digit ? std::optional(HieraticSign{*digit, kTenThousands}) : std::nullopt;
    }
    const auto digit = NonZeroDigit(name.front());
    if (!digit || name.size() > kTenThousands || name.find_first_not_of(U'0', 1) != Text::npos)
        return std::nullopt;
    return HieraticSign{*digit, name.size() - 1};
}

// Where the phrase of the base opens at the end of text, and the base it names.
struct BaseClosing {
    std::size_t at = 0;
    Value base = 0;
};

// closing is the phrase with %1 standing for the base.
std::optional<BaseClosing> FindBaseClosing(Text text, std::string_view closing)
{
    const std::size_t marker = closing.find("%1");
    if (marker == std::string_view::npos)
        return std::nullopt;
    const std::u32string opening = Utf32(closing.substr(0, marker));
    const auto withoutClosing = Before(text, Utf32(closing.substr(marker + 2)));
    const auto at = withoutClosing ? withoutClosing->rfind(opening) : Text::npos;
    if (at == Text::npos)
        return std::nullopt;
    const auto base = DecimalNumber(withoutClosing->substr(at + opening.size()));
    if (!base)
        return std::nullopt;
    return BaseClosing{at, *base};
}

// The text before the hieratic closing in Russian or in the reader's language.
std::optional<Text> BeforeHieraticClosing(Text text)
{
    if (const auto names = Before(text, Utf32(kHieraticClosing)))
        return names;
    return Before(text, Utf32(FromTable("Reading", kHieraticClosing)));
}

} // namespace

// The digits most significant first, apart by " · ", maybe enclosed, then
// " (основание B)" (or the same in the reader's language) for the base B from 2 to 25.
Decoded ReadTranscription(Text text)
{
    constexpr Value kSmallestBase = 2;
    constexpr Value kLargestBase = 25;
    auto closing = FindBaseClosing(text, kBaseClosing);
    if (!closing)
        closing = FindBaseClosing(text, FromTable("Reading", kBaseClosing));
    if (!closing || closing->base < kSmallestBase || closing->base > kLargestBase)
        return std::nullopt;
    return ReadSeparatedDigits(Unwrapped(text.substr(0, closing->at)), kUnitSeparator, closing->base, TranscribedDigit);
}

// The signs most valuable first, apart by " · ", then " (иератические знаки)"
// or the same in the reader's language.
Decoded ReadHieraticNames(Text text)
{
    const auto names = BeforeHieraticClosing(text);
    const auto signs = names ? SplitAt(*names, kUnitSeparator) : std::nullopt;
    if (!signs)
        return std::nullopt;
    Value total = 0;
    std::size_t lastPlace = kPlaceValues.size();
    for (const Text name : *signs) {
        const auto sign = HieraticSignOf(name);
        if (!sign || sign->place >= lastPlace)
            return std::nullopt;
        lastPlace = sign->place;
        total += sign->digit * kPlaceValues[sign->place];
    }
    return total;
}

} // namespace numerals::reading
