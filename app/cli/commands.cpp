// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/commands.h"

#include "app/cli/arguments.h"
#include "app/cli/output.h"
#include "app/cli/usage.h"
#include "numerals/input_rules.h"
#include "numerals/primitives.h"
#include "numerals/translate.h"
#include "rows/json_rows.h"
#include "rows/row_readings.h"
#include "rows/system_captions.h"

#include <string>
using rows::CopyAllText;
using rows::ReadBackLines;
using rows::ReadingOf;
using rows::RowsInWindowOrder;
using rows::RowSpec;

namespace app {

namespace {

using numerals::Filled;
using numerals::Translated;

// A text as the input box takes it: its value, or the message the box would give.
struct Accepted {
    std::u16string raw;
    int value = 0;
    std::string error;
};

Accepted Accept(std::string_view text)
{
    Accepted accepted{ArgumentText(text).toStdU16String(), 0, {}};
    const numerals::InputVerdict verdict = numerals::CheckTextInput(accepted.raw);
    accepted.value = verdict.value;
    switch (verdict.action) {
    case numerals::InputAction::Draw:
        break;
    case numerals::InputAction::OutOfRange:
        accepted.error = Filled(
            Translated("CommandLine", "%1: число должно быть от %2 до %3"),
            {Shown(text), std::to_string(numerals::kSmallestNumber), std::to_string(numerals::kLargestNumber)});
        break;
    case numerals::InputAction::Stop:
        accepted.error = Translated("CommandLine", "пустой текст: поле ввода с ним ничего не показывает");
        break;
    case numerals::InputAction::ResetToZero:
        accepted.error
            = Filled(Translated("CommandLine", "%1 не число: поле ввода заменило бы его на 0"), {Shown(text)});
        break;
    }
    return accepted;
}

int PrintOne(std::string_view text, bool json)
{
    const Accepted accepted = Accept(text);
    if (!accepted.error.empty())
        return Fail(accepted.error);
    std::string out;
    if (json)
        rows::AppendJsonNumber(out, text, accepted.raw, accepted.value);
    else
        out = CopyAllText(accepted.raw, accepted.value);
    return Emit(out);
}

void AppendTableHeader(std::string &out)
{
    out += Translated("CommandLine", "Число");
    for (const RowSpec *row : RowsInWindowOrder())
        out.append("\t").append(OutsideCaption(*row));
    out += '\n';
}

void AppendTableLine(std::string &out, std::u16string_view raw, int n)
{
    out += std::to_string(n);
    const numerals::BoxText box(raw);
    for (const RowSpec *row : RowsInWindowOrder())
        out.append("\t").append(ReadingOf(*row, box, n).text);
    out += '\n';
}

// The part of a range that is missing, if any.
std::string MissingPart(std::string_view range, std::string_view from, std::string_view to)
{
    if (from.empty() && to.empty())
        return Filled(Translated("CommandLine", "в диапазоне %1 нет ни начала, ни конца"), {Shown(range)});
    if (from.empty())
        return Filled(Translated("CommandLine", "в диапазоне %1 нет начала"), {Shown(range)});
    if (to.empty())
        return Filled(Translated("CommandLine", "в диапазоне %1 нет конца"), {Shown(range)});
    return {};
}

int PrintRange(std::string_view range, std::size_t dots, bool json)
{
    const std::string_view from = range.substr(0, dots);
    const std::string_view to = range.substr(dots + 2);
    if (const std::string missing = MissingPart(range, from, to); !missing.empty())
        return Fail(missing);
    const Accepted first = Accept(from);
    const Accepted last = Accept(to);
    if (!first.error.empty())
        return Fail(first.error);
    if (!last.error.empty())
        return Fail(last.error);
    if (first.value > last.value)
        return Fail(Translated("CommandLine", "начало диапазона больше его конца"));

    constexpr std::size_t kFlushAt = 1 << 20;
    std::string out;
    if (!json)
        AppendTableHeader(out);
    for (int n = first.value; n <= last.value; ++n) {
        const std::string decimal = std::to_string(n);
        const std::u16string raw(decimal.begin(), decimal.end());
        if (json)
            rows::AppendJsonNumber(out, decimal, raw, n);
        else
            AppendTableLine(out, raw, n);
        if (out.size() >= kFlushAt) {
            if (!WriteOut(out))
                return FailedWrite();
            out.clear();
        }
    }
    return Emit(out);
}

} // namespace

int PrintUsage()
{
    return Emit(Usage());
}

int PrintVersion()
{
    return Emit("xantira " XANTIRA_VERSION "\n");
}

int Print(std::string_view text, bool json)
{
    // No accepted text holds "..", so a text with it names a range.
    if (const auto dots = text.find(".."); dots != std::string_view::npos)
        return PrintRange(text, dots, json);
    return PrintOne(text, json);
}

int Read(std::string_view text)
{
    const std::string lines = ReadBackLines(ArgumentText(text).toStdU16String());
    if (lines.empty())
        return Fail(Translated("CommandLine", "Не удалось прочитать число"), kFailed);
    return Emit(lines);
}

} // namespace app
