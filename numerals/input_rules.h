// SPDX-License-Identifier: GPL-3.0-or-later
// What the text of the input box asks of a refresh: whether a row is drawn
// and for which number, whether the box is reset to "0", and whether the
// range message is shown. Also the steps of the spin button.
#pragma once

#include "numerals/primitives.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numerals {

enum class InputAction {
    Stop,        // nothing to draw; no message
    ResetToZero, // the text does not convert: the box is set to "0"
    OutOfRange,  // the number lies outside 0..79999
    Draw,        // draw the rows for value
};

struct InputVerdict {
    InputAction action = InputAction::Stop;
    std::int32_t value = 0;

    friend bool operator==(const InputVerdict &, const InputVerdict &) = default;
};

// The picture rows painted by their own handlers stop at an empty text and
// at a text of seven characters or more; a text that does not convert reads
// as 0.
InputVerdict CheckPictureInput(std::u16string_view text);

// The text refresh stops only at an empty text, has no length limit, and has
// a text that does not convert replaced by "0". It takes the box's text as
// read once for the converters.
InputVerdict CheckTextInput(const BoxText &box);

// The number the text rows are drawn for while the box holds text, or
// nothing while it holds none that they draw (empty, out of range, or about
// to be replaced by "0").
std::optional<int> DrawnNumber(std::u16string_view text);

// The number that a step of the spin button writes into the box: the box's
// value plus step in 32-bit two's-complement arithmetic, clamped only at the
// bound the step moves towards.
std::int32_t SteppedValue(std::u16string_view text, int step);

// The step of Page Up and Page Down in the box: a whole hundred, so that the
// rows change in their hundreds place while the lower places stay.
inline constexpr int kPageStep = 100;

// "Число должно быть больше 0 и меньше 80000", in UTF-8.
std::string RangeMessage();

// The longest text the box takes. Qt lays out the whole text again at every
// blink of the cursor: at this length a paste takes some 30 ms and the
// blinking about a hundredth of a CPU; at a megabyte, half a second and a third.
inline constexpr int kInputLengthLimit = 32767;

// Whether the box takes the text: a longer one is refused whole, however it
// comes, and not cut short to fit.
inline bool FitsTheBox(std::u16string_view text)
{
    return text.size() <= std::size_t(kInputLengthLimit);
}

// "Текст длиннее 32767 знаков не помещается в поле ввода", in UTF-8.
std::string TooLongMessage();

// What the notice of a reset quotes of the text that was not a number: the
// whole of a short one, the start of a long one ended by an ellipsis.
std::u16string QuotedRefusal(std::u16string_view refused);

} // namespace numerals
