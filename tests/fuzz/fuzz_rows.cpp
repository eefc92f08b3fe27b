// SPDX-License-Identifier: GPL-3.0-or-later
// Takes any text as the input box's, first as UTF-8, then as UTF-16. Where
// the text refresh draws it, every row's reading, explanation and standard
// form are built, and a reading read back with its row preferred gives the
// box's number, or the number that the reading of the plain decimal text
// gives (rows that write two numbers alike): the characters typed never make
// a reading read as another number.
#include "fuzz_support.h"
#include "numerals/explanations.h"
#include "numerals/input_rules.h"
#include "numerals/read_back.h"
#include "numerals/readings.h"
#include "numerals/standard_forms.h"
#include "rows/row_table.h"

#include <cstdint>
#include <optional>

namespace {

std::optional<std::int32_t> ReadBack(const numerals::Reading &reading, std::string_view row)
{
    const auto read = numerals::ReadNumeral(fuzz::FromUtf8(reading.text), row);
    return read ? std::optional(read->value) : std::nullopt;
}

void CheckRow(const rows::RowSpec &row, std::u16string_view raw, int n)
{
    const numerals::Reading reading = numerals::ReadRow(row.id, row.convert, raw, n);
    fuzz::Require(!numerals::Explanation(row.id, row.convert, raw, n).empty(), "an explanation", row.id);
    numerals::StandardFormOf(row.id, row.convert, n);
    const auto back = ReadBack(reading, row.id);
    if (!back || *back == n)
        return;
    const numerals::Reading plain = numerals::ReadRow(row.id, row.convert, numerals::DecimalText(n), n);
    fuzz::Require(back == ReadBack(plain, row.id), "a typed reading reads back as the plain one", row.id);
}

bool Draws(const numerals::InputVerdict &verdict)
{
    if (verdict.action != numerals::InputAction::Draw)
        return false;
    fuzz::Require(verdict.value >= numerals::kSmallestNumber && verdict.value <= numerals::kLargestNumber,
                  "a drawn number in range");
    return true;
}

void CheckBox(std::u16string_view text)
{
    Draws(numerals::CheckPictureInput(text));
    const numerals::InputVerdict verdict = numerals::CheckTextInput(numerals::BoxText(text));
    if (!Draws(verdict))
        return;
    for (const rows::RowSpec &row : rows::Rows())
        CheckRow(row, text, verdict.value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    CheckBox(fuzz::FromUtf8(bytes));
    CheckBox(fuzz::FromUtf16(bytes));
    return 0;
}
