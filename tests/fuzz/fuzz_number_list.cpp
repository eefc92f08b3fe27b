// SPDX-License-Identifier: GPL-3.0-or-later
// Reads any text as the numbers of a table, as the table dialog and --export
// take them: either numbers, each one the rows draw and fewer than a document
// holds, or the reason, whose echo of the text shows no character that acts.
#include "fuzz_support.h"
#include "numerals/input_rules.h"
#include "rows/number_list.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::u16string text = fuzz::FromUtf8({reinterpret_cast<const char *>(data), size});
    std::string error;
    const std::vector<int> numbers = rows::ParseNumberList(text, error);
    fuzz::Require(numbers.empty() != error.empty(), "numbers or a reason");
    fuzz::Require(numbers.size() < 100000, "fewer than a document holds");
    for (int n : numbers)
        fuzz::Require(n >= numerals::kSmallestNumber && n <= numerals::kLargestNumber, "a number the rows draw");
    for (const QChar c : QString::fromStdString(error))
        fuzz::Require(c.category() != QChar::Other_Control && c.category() != QChar::Other_Format,
                      "the reason shows every character");
    return 0;
}
