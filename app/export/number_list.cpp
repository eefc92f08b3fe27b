// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/number_list.h"

#include "app/widgets/shown_text.h"
#include "numerals/input_rules.h"
#include "practice/random_source.h"

#include <utility>

namespace {

// More than any document holds, and few enough to keep in memory whatever a list repeats.
constexpr std::size_t kMostListed = 100000;

} // namespace

// A number of a list as the input box takes it.
std::optional<int> NumberList::ParseNumber(const QString &text, const QString &item, QString &error)
{
    const std::u16string raw = text.trimmed().toStdU16String();
    const numerals::InputVerdict verdict = numerals::CheckTextInput(numerals::BoxText(raw));
    if (raw.empty())
        error = tr("в «%1» не хватает числа").arg(ShownText(item));
    else if (verdict.action == numerals::InputAction::OutOfRange)
        error = tr("«%1»: число должно быть от %2 до %3")
                    .arg(ShownText(text.trimmed()))
                    .arg(numerals::kSmallestNumber)
                    .arg(numerals::kLargestNumber);
    else if (verdict.action != numerals::InputAction::Draw)
        error = tr("«%1» не число").arg(ShownText(text.trimmed()));
    else
        return verdict.value;
    return std::nullopt;
}

std::vector<int> NumberList::Parse(const QString &list, QString &error)
{
    std::vector<int> numbers;
    for (const QString &item : list.split(u',')) {
        const qsizetype dots = item.indexOf(QStringLiteral(".."));
        const std::optional<int> first = ParseNumber(dots < 0 ? item : item.left(dots), item.trimmed(), error);
        const std::optional<int> last = dots < 0 ? first : ParseNumber(item.mid(dots + 2), item.trimmed(), error);
        if (!first || !last)
            return {};
        if (*first > *last) {
            error = tr("в диапазоне «%1» начало больше конца").arg(ShownText(item.trimmed()));
            return {};
        }
        if (numbers.size() + std::size_t(*last - *first) >= kMostListed) {
            error = tr("в списке больше %1 чисел").arg(kMostListed);
            return {};
        }
        for (int n = *first; n <= *last; ++n)
            numbers.push_back(n);
    }
    return numbers;
}

std::vector<int> NumberList::Shuffled(std::vector<int> numbers, std::uint32_t seed, std::size_t keep)
{
    // Fisher and Yates from the front: the first keep places are a sample as good as the whole order.
    practice::RandomSource random(seed);
    keep = std::min(keep, numbers.size());
    for (std::size_t i = 0; i < keep; ++i) {
        const std::size_t drawn = i + random.below(static_cast<std::uint32_t>(numbers.size() - i));
        std::swap(numbers[i], numbers[drawn]);
    }
    numbers.resize(keep);
    return numbers;
}
