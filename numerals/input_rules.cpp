// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerals/input_rules.h"

#include "numerals/primitives.h"
#include "numerals/translate.h"

namespace numerals {

namespace {

constexpr std::size_t kLongestPictureText = 6;
// How much of a refused text a notice quotes, its ellipsis included.
constexpr std::size_t kQuotedLength = 12;

InputVerdict RangeVerdict(std::int32_t n)
{
    if (n < kSmallestNumber || n > kLargestNumber)
        return {InputAction::OutOfRange, n};
    return {InputAction::Draw, n};
}

} // namespace

InputVerdict CheckPictureInput(std::u16string_view text)
{
    if (text.empty() || text.size() > kLongestPictureText)
        return {};
    return RangeVerdict(ReadNumber(text));
}

InputVerdict CheckTextInput(const BoxText &box)
{
    if (box.raw.empty())
        return {};
    if (!box.conversion.ok)
        return {InputAction::ResetToZero, 0};
    return RangeVerdict(box.conversion.value);
}

std::optional<int> DrawnNumber(std::u16string_view text)
{
    const InputVerdict verdict = CheckTextInput(BoxText(text));
    if (verdict.action != InputAction::Draw)
        return std::nullopt;
    return verdict.value;
}

std::int32_t SteppedValue(std::u16string_view text, int step)
{
    // Two's-complement wrap-around, done unsigned so that it is defined.
    const auto n
        = static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadNumber(text)) + static_cast<std::uint32_t>(step));
    if (step > 0 && n > kLargestNumber)
        return kLargestNumber;
    if (step < 0 && n < kSmallestNumber)
        return kSmallestNumber;
    return n;
}

std::string RangeMessage()
{
    return Filled(Translated("InputRules", "Число должно быть больше 0 и меньше %1"),
                  {std::to_string(kLargestNumber + 1)});
}

std::string TooLongMessage()
{
    return Filled(Translated("InputRules", "Текст длиннее %1 знаков не помещается в поле ввода"),
                  {std::to_string(kInputLengthLimit)});
}

std::u16string QuotedRefusal(std::u16string_view refused)
{
    if (refused.size() <= kQuotedLength)
        return std::u16string(refused);
    return std::u16string(refused.substr(0, kQuotedLength - 1)) + u'\u2026';
}

} // namespace numerals
