// SPDX-License-Identifier: GPL-3.0-or-later
#include "rows/number_list.h"

#include "numerals/given_text.h"
#include "numerals/input_rules.h"
#include "numerals/translate.h"
#include "practice/random_source.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace rows {

namespace {

using numerals::Filled;
using numerals::ShownText;
using numerals::Translated;
using numerals::TrimmedText;

// More than any document holds, and few enough to keep in memory whatever a list repeats.
constexpr std::size_t kMostListed = 100000;

// A number of a list as the input box takes it.
std::optional<int> ParseNumber(std::u16string_view text, std::u16string_view item, std::string &error)
{
    const std::u16string_view raw = TrimmedText(text);
    const numerals::InputVerdict verdict = numerals::CheckTextInput(numerals::BoxText(raw));
    if (raw.empty())
        error = Filled(Translated("NumberList", "в «%1» не хватает числа"), {ShownText(item)});
    else if (verdict.action == numerals::InputAction::OutOfRange)
        error = Filled(
            Translated("NumberList", "«%1»: число должно быть от %2 до %3"),
            {ShownText(raw), std::to_string(numerals::kSmallestNumber), std::to_string(numerals::kLargestNumber)});
    else if (verdict.action != numerals::InputAction::Draw)
        error = Filled(Translated("NumberList", "«%1» не число"), {ShownText(raw)});
    else
        return verdict.value;
    return std::nullopt;
}

} // namespace

std::vector<int> ParseNumberList(std::u16string_view list, std::string &error)
{
    std::vector<int> numbers;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(u',', start), list.size());
        const std::u16string_view item = list.substr(start, comma - start);
        start = comma + 1;
        const std::size_t dots = item.find(u"..");
        const std::u16string_view trimmed = TrimmedText(item);
        const std::optional<int> first = ParseNumber(item.substr(0, dots), trimmed, error);
        const std::optional<int> last = dots == item.npos ? first : ParseNumber(item.substr(dots + 2), trimmed, error);
        if (!first || !last)
            return {};
        if (*first > *last) {
            error = Filled(Translated("NumberList", "в диапазоне «%1» начало больше конца"), {ShownText(trimmed)});
            return {};
        }
        if (numbers.size() + std::size_t(*last - *first) >= kMostListed) {
            error = Filled(Translated("NumberList", "в списке больше %1 чисел"), {std::to_string(kMostListed)});
            return {};
        }
        for (int n = *first; n <= *last; ++n)
            numbers.push_back(n);
    }
    return numbers;
}

std::vector<int> ShuffledNumbers(std::vector<int> numbers, std::uint32_t seed, std::optional<std::size_t> sample)
{
    // Fisher and Yates from the front: the first places are a sample as good as the whole order.
    practice::RandomSource random(seed);
    const std::size_t keep = std::min(sample.value_or(numbers.size()), numbers.size());
    for (std::size_t i = 0; i < keep; ++i) {
        const std::size_t drawn = i + random.below(static_cast<std::uint32_t>(numbers.size() - i));
        std::swap(numbers[i], numbers[drawn]);
    }
    numbers.resize(keep);
    return numbers;
}

} // namespace rows
