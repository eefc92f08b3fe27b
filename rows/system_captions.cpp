// SPDX-License-Identifier: GPL-3.0-or-later
#include "rows/system_captions.h"

#include "numerals/read_back.h"
#include "numerals/translate.h"
#include "rows/row_readings.h"
#include "rows/row_table.h"

namespace rows {

std::string SystemCaption(const numerals::NumeralSystem &system)
{
    const RowSpec *row = FindRowById(system.row);
    // An empty label is kept empty without a lookup in the translation table, since the tests
    // below take emptiness to mean that there is no form to name.
    const std::string label
        = system.label.empty() ? std::string() : numerals::FromTable("ReadBack", system.label.data());
    if (!row)
        return label;
    // A copy, because OutsideCaption returns a const reference and the label may have to be
    // appended.
    std::string caption = OutsideCaption(*row);
    if (label.empty())
        return caption;
    return caption.append(" (").append(label).append(")");
}

std::string SystemsReadAs(const numerals::ReadBack &read)
{
    std::string names;
    for (const numerals::SystemReading &reading : read.readings) {
        // Readings with another value are passed over: if 5 was taken and the readings are 5, 50
        // and 5, the first and third are named.
        if (reading.value == read.value)
            names.append(names.empty() ? "" : ", ").append(SystemCaption(*reading.system));
    }
    return names;
}

std::string ReadResultLine(const std::optional<numerals::ReadBack> &read)
{
    if (!read)
        return numerals::Translated("ReadResult", "Не удалось прочитать число");
    return numerals::Filled(numerals::Translated("ReadResult", "Прочитано: %1"), {SystemsReadAs(*read)});
}

std::string ReadBackLines(std::u16string_view text)
{
    const auto read = numerals::ReadNumeral(text);
    if (!read)
        return {};
    std::string lines;
    // Unlike SystemsReadAs, this keeps readings of every value, each line with its own number.
    for (const numerals::SystemReading &reading : read->readings)
        lines.append(std::to_string(reading.value)).append("\t").append(SystemCaption(*reading.system)).append("\n");
    return lines;
}

} // namespace rows
