// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/command_line.h"

#include "app/cli/export_command.h"
#include "app/language/language.h"
#include "numerals/input_rules.h"
#include "numerals/primitives.h"
#include "numerals/translate.h"
#include "rows/row_readings.h"
#include "rows/system_captions.h"

#include <QList>
#include <QString>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>
using rows::CopyAllText;
using rows::ReadBackLines;
using rows::ReadingOf;
using rows::RowsInWindowOrder;
using rows::RowSpec;
using rows::StandardFormBeside;

namespace app {

namespace {

using numerals::Filled;
using numerals::Translated;

std::string Usage()
{
    return Translated(
        "CommandLine",
        "Использование:\n"
        "  xantira [ПАРАМЕТРЫ Qt]      открыть окно\n"
        "  xantira --print ТЕКСТ       напечатать число ТЕКСТ во всех системах:\n"
        "                              по строке «подпись<TAB>запись» на каждую строку окна\n"
        "  xantira --print ОТ..ДО      напечатать каждое число диапазона, по строке на число:\n"
        "                              число и записи через табуляцию, первая строка — подписи\n"
        "  xantira --print ... --json  то же в JSON: один объект на число\n"
        "  xantira --read ТЕКСТ        прочитать число, записанное в любой из систем:\n"
        "                              по строке «число<TAB>система» на каждую систему,\n"
        "                              которая его читает, ожидаемая первой\n"
        "  xantira --export ОТ..ДО --rows ID,ID,… (--pdf|--svg|--png) ФАЙЛ [--worksheet[=write|read]]\n"
        "                              таблица чисел (ОТ..ДО или список через запятую) в системах\n"
        "                              строк ID (id из --print --json, all — все) в файл PDF, SVG или PNG;\n"
        "                              --worksheet — рабочий лист с ответами: write — записать числа\n"
        "                              цифрами систем, read — прочитать записи; дисплея не требует\n"
        "  xantira --lang ru|en        язык программы на этот запуск, окна в том числе\n"
        "  xantira --help              эта справка\n"
        "  xantira --version           версия программы\n"
        "ТЕКСТ --print читается так же, как в поле ввода: число от 0 до 79999, можно со знаком,\n"
        "ведущими нулями или в шестнадцатеричном виде ($10, 0x10).\n"
        "ПАРАМЕТРЫ Qt (-platform, -style, -display, -geometry, -reverse…) относятся только к окну.\n"
        "Код выхода: 0 — всё напечатано, 1 — --read не прочитал число, результат или файл не удалось\n"
        "записать или окну нет дисплея, 2 — неверный текст или аргументы.\n");
}

// The most characters of an argument that a message repeats.
constexpr qsizetype kShownCharacters = 40;

// The program's own options; each may be given once.
enum class Own { Help, Version, Json, Print, Read, Lang };

struct OwnOption {
    std::string_view name;
    Own option;
    const char *missingText = nullptr; // what the message says is missing after an option that takes a text
};

constexpr const char *kNumberText = QT_TRANSLATE_NOOP("CommandLine", "после %1 нужен текст числа");

constexpr OwnOption kOwnOptions[] = {
    {"--help", Own::Help},
    {"-h", Own::Help},
    {"--version", Own::Version},
    {"--json", Own::Json},
    {"--print", Own::Print, kNumberText},
    {"--read", Own::Read, kNumberText},
    {"--lang", Own::Lang, QT_TRANSLATE_NOOP("CommandLine", "после %1 нужен язык: ru или en")},
};

std::string_view NameOf(Own option)
{
    return std::ranges::find(kOwnOptions, option, &OwnOption::option)->name;
}

// What follows a Qt option: nothing, its value as the next argument, that
// or "=value", or only "=value".
enum class QtValue { None, Next, NextOrAssigned, Assigned };

// The options that QGuiApplication, QApplication and Qt's X11 platform
// read; Qt reads them after one dash or two.
struct QtOption {
    std::string_view name;
    QtValue value = QtValue::None;
};

constexpr QtOption kQtOptions[] = {
    {"platform", QtValue::Next},
    {"platformpluginpath", QtValue::Next},
    {"platformtheme", QtValue::Next},
    {"plugin", QtValue::Next},
    {"qmljsdebugger", QtValue::Assigned},
    {"qwindowgeometry", QtValue::Next},
    {"qwindowicon", QtValue::Next},
    {"qwindowtitle", QtValue::Next},
    {"reverse", QtValue::None},
    {"session", QtValue::Next},
    {"style", QtValue::NextOrAssigned},
    {"stylesheet", QtValue::NextOrAssigned},
    {"widgetcount", QtValue::None},
    {"display", QtValue::Next},
    {"geometry", QtValue::Next},
    {"name", QtValue::Next},
    {"title", QtValue::Next},
    {"icon", QtValue::Next},
    {"visual", QtValue::Next},
    {"ncols", QtValue::Next},
    {"cmap", QtValue::None},
    {"fn", QtValue::Next},
    {"font", QtValue::Next},
    {"bg", QtValue::Next},
    {"background", QtValue::Next},
    {"fg", QtValue::Next},
    {"foreground", QtValue::Next},
    {"btn", QtValue::Next},
    {"button", QtValue::Next},
    {"im", QtValue::Next},
    {"inputstyle", QtValue::Next},
    {"nograb", QtValue::None},
    {"dograb", QtValue::None},
    {"sync", QtValue::None},
};

// A Qt option as one argument: the option, and whether the next argument is its value.
struct QtArgument {
    const QtOption *option = nullptr;
    bool valueFollows = false;
};

QtArgument FindQtOption(std::string_view arg)
{
    if (!arg.starts_with('-'))
        return {};
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    for (const QtOption &option : kQtOptions) {
        const bool assigned = arg.starts_with(option.name) && arg.substr(option.name.size()).starts_with('=');
        if (arg == option.name && option.value != QtValue::Assigned)
            return {&option, option.value == QtValue::Next || option.value == QtValue::NextOrAssigned};
        if (assigned && (option.value == QtValue::NextOrAssigned || option.value == QtValue::Assigned))
            return {&option, false};
    }
    return {};
}

struct Options {
    std::vector<Own> given;
    std::string print;
    std::string read;
    std::string lang;
    std::string firstQtOption;  // as typed
    bool namesPlatform = false; // -platform or -display says where the window goes
    std::string error;

    bool has(Own option) const { return std::ranges::find(given, option) != given.end(); }
    // --lang alone leaves the window to open; the first option that does not.
    const Own *firstClosingWindow() const
    {
        const auto it = std::ranges::find_if(given, [](Own option) { return option != Own::Lang; });
        return it == given.end() ? nullptr : &*it;
    }
};

// Takes argv[i] when it is one of the program's options; its text follows
// it as the next argument or after '='.
bool TakeOwnOption(int argc, char *argv[], int &i, Options &options)
{
    const std::string_view arg = argv[i];
    for (const OwnOption &own : kOwnOptions) {
        const bool assigned
            = own.missingText && arg.starts_with(own.name) && arg.substr(own.name.size()).starts_with('=');
        if (arg != own.name && !assigned)
            continue;
        if (options.has(own.option)) {
            options.error = Filled(Translated("CommandLine", "параметр %1 указан дважды"), {NameOf(own.option)});
            return true;
        }
        options.given.push_back(own.option);
        if (!own.missingText)
            return true;
        std::string &text = own.option == Own::Print  ? options.print
                            : own.option == Own::Read ? options.read
                                                      : options.lang;
        if (assigned)
            text = arg.substr(own.name.size() + 1);
        else if (i + 1 < argc)
            text = argv[++i]; // the text may itself start with '-'
        else
            options.error = Filled(numerals::FromTable("CommandLine", own.missingText), {own.name});
        return true;
    }
    return false;
}

void TakeQtOption(const QtArgument &qt, int argc, char *argv[], int &i, Options &options)
{
    if (options.firstQtOption.empty())
        options.firstQtOption = argv[i];
    if (qt.option->name == "platform" || qt.option->name == "display")
        options.namesPlatform = true;
    if (qt.valueFollows && i + 1 < argc)
        ++i;
}

Options ParseOptions(int argc, char *argv[])
{
    Options options;
    for (int i = 1; i < argc && options.error.empty(); ++i) {
        const std::string_view arg = argv[i];
        if (TakeOwnOption(argc, argv, i, options))
            continue;
        if (const QtArgument qt = FindQtOption(arg); qt.option)
            TakeQtOption(qt, argc, argv, i, options);
        else if (arg.starts_with('-'))
            options.error = Filled(Translated("CommandLine", "неизвестный параметр %1"), {Shown(arg)});
        else
            options.error
                = Filled(Translated("CommandLine", "лишний аргумент %1: текст числа пишут после --print или --read"),
                         {Shown(arg)});
    }
    if (options.error.empty() && options.has(Own::Lang) && !LanguageNamed(options.lang))
        options.error
            = Filled(Translated("CommandLine", "неизвестный язык %1: --lang берёт ru или en"), {Shown(options.lang)});
    if (options.error.empty() && options.firstClosingWindow() && !options.firstQtOption.empty())
        options.error = Filled(Translated("CommandLine", "%1 — параметр окна, а %2 окна не открывает"),
                               {Shown(options.firstQtOption), NameOf(*options.firstClosingWindow())});
    return options;
}

void WriteError(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
}

// Standard output is written without a buffer of its own, so that a write
// that fails (a full disk, a closed pipe or descriptor) is known at once and
// ends the work there.
bool WriteOut(std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        text.remove_prefix(std::size_t(written));
    }
    return true;
}

int FailedWrite()
{
    return Fail(Filled(Translated("CommandLine", "не удалось записать результат: %1"), {std::strerror(errno)}),
                kFailed);
}

int Emit(std::string_view text)
{
    return WriteOut(text) ? 0 : FailedWrite();
}

// A text as the input box takes it: its value, or the message the box would give.
struct Accepted {
    std::u16string raw;
    int value = 0;
    std::string error;
};

std::u16string FromArgument(std::string_view text)
{
    return QString::fromLocal8Bit(text.data(), qsizetype(text.size())).toStdU16String();
}

Accepted Accept(std::string_view text)
{
    Accepted accepted{FromArgument(text), 0, {}};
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

// The bytes that JSON strings escape, by value: looked up once per byte of every reading.
constexpr std::array<bool, 256> kEscaped = [] {
    std::array<bool, 256> escaped{};
    for (std::size_t c = 0; c < 0x20; ++c)
        escaped[c] = true;
    escaped['"'] = escaped['\\'] = true;
    return escaped;
}();

bool NeedsEscape(char c)
{
    return kEscaped[static_cast<unsigned char>(c)];
}

// Whether any byte of a word of eight is a control character, a quote or a
// backslash; a table of every number escapes some hundred megabytes of
// readings, and nearly all of them need nothing.
bool WordNeedsEscape(std::uint64_t word)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    // A byte's high bit survives these only where the byte is below the bound.
    const auto anyBelow
        = [](std::uint64_t bytes, std::uint64_t bound) { return (bytes - kOnes * bound) & ~bytes & kHighBits; };
    return anyBelow(word, 0x20) | anyBelow(word ^ (kOnes * '"'), 1) | anyBelow(word ^ (kOnes * '\\'), 1);
}

// Where the first byte to escape is, or the size when there is none.
std::size_t FirstToEscape(std::string_view text)
{
    std::size_t i = 0;
    for (std::uint64_t word = 0; i + sizeof word <= text.size(); i += sizeof word) {
        std::memcpy(&word, text.data() + i, sizeof word);
        if (WordNeedsEscape(word))
            break;
    }
    while (i < text.size() && !NeedsEscape(text[i]))
        ++i;
    return i;
}

void AppendJsonString(std::string &out, std::string_view text)
{
    out += '"';
    while (!text.empty()) {
        // Runs without a character to escape go in whole.
        const std::size_t run = FirstToEscape(text);
        out.append(text.substr(0, run));
        if (run == text.size())
            break;
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(static_cast<unsigned char>(text[run])));
        out += escaped;
        text.remove_prefix(run + 1);
    }
    out += '"';
}

// An empty text stands for no value.
void AppendJsonStringOrNull(std::string &out, std::string_view text)
{
    if (text.empty())
        out += "null";
    else
        AppendJsonString(out, text);
}

// What every number's JSON says of each row before its reading, made once:
// a table of every number would write it 80 000 times.
const std::vector<std::string> &JsonRowHeads()
{
    static const std::vector<std::string> heads = [] {
        std::vector<std::string> made;
        for (const RowSpec *row : RowsInWindowOrder()) {
            std::string head = "{\"id\": ";
            AppendJsonString(head, row->id);
            head += ", \"control\": ";
            AppendJsonString(head, row->control);
            head += ", \"caption\": ";
            AppendJsonString(head, OutsideCaption(*row));
            head += ", \"window_caption\": ";
            AppendJsonString(head, WindowCaption(*row));
            head += ", \"reading\": ";
            made.push_back(std::move(head));
        }
        return made;
    }();
    return heads;
}

void AppendJson(std::string &out, std::string_view input, std::u16string_view raw, int n)
{
    const std::vector<const RowSpec *> &rows = RowsInWindowOrder();
    const std::vector<std::string> &heads = JsonRowHeads();
    out += "{\"input\": ";
    AppendJsonString(out, input);
    out.append(", \"value\": ").append(std::to_string(n)).append(", \"rows\": [");
    const numerals::BoxText box(raw);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const numerals::Reading reading = ReadingOf(*rows[i], box, n);
        if (i > 0)
            out += ", ";
        out += heads[i];
        AppendJsonString(out, reading.text);
        out += reading.encoded ? ", \"encoded\": true" : ", \"encoded\": false";
        out += ", \"standard\": ";
        AppendJsonStringOrNull(out, StandardFormBeside(*rows[i], reading.text, n));
        out += '}';
    }
    out += "]}\n";
}

int PrintOne(std::string_view text, bool json)
{
    const Accepted accepted = Accept(text);
    if (!accepted.error.empty())
        return Fail(accepted.error);
    std::string out;
    if (json)
        AppendJson(out, text, accepted.raw, accepted.value);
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
            AppendJson(out, decimal, raw, n);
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

int Print(std::string_view text, bool json)
{
    // No accepted text holds "..", so a text with it names a range.
    if (const auto dots = text.find(".."); dots != std::string_view::npos)
        return PrintRange(text, dots, json);
    return PrintOne(text, json);
}

int Read(std::string_view text)
{
    const std::string lines = ReadBackLines(FromArgument(text));
    if (lines.empty())
        return Fail(Translated("CommandLine", "Не удалось прочитать число"), kFailed);
    return Emit(lines);
}

bool HasEnvironment(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

// Without any of these Qt has nowhere to show the window and aborts.
bool HasDisplay(const Options &options)
{
    return options.namesPlatform || HasEnvironment("DISPLAY") || HasEnvironment("WAYLAND_DISPLAY")
           || HasEnvironment("QT_QPA_PLATFORM");
}

} // namespace

std::string Escaped(std::string_view argument)
{
    const QList<uint> characters = QString::fromUtf8(argument.data(), qsizetype(argument.size())).toUcs4();
    QString shown;
    for (const char32_t c : characters.first(std::min(characters.size(), kShownCharacters))) {
        if (QChar::category(c) == QChar::Other_Control)
            shown += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
        else
            shown += QString::fromUcs4(&c, 1);
    }
    if (characters.size() > kShownCharacters)
        shown += u'…';
    return shown.toStdString();
}

std::string Shown(std::string_view argument)
{
    return numerals::Filled(numerals::Translated("CommandLine", "«%1»"), {Escaped(argument)});
}

int Fail(std::string_view message, int status)
{
    WriteError("xantira: " + std::string(message) + "\n");
    return status;
}

int FailWithUsage(std::string_view message)
{
    Fail(message);
    WriteError(Usage());
    return kBadInput;
}

std::optional<int> RunCommandLine(int argc, char *argv[])
{
    UseLanguage(ChooseLanguage(LanguageOption(argc, argv)));
    if (const std::optional<int> status = RunExportCommand(argc, argv))
        return status;
    const Options options = ParseOptions(argc, argv);
    if (!options.error.empty())
        return FailWithUsage(options.error);
    if (!options.firstClosingWindow()) {
        if (HasDisplay(options))
            return std::nullopt; // the window's own arguments go to the application object
        return Fail(
            numerals::Translated("CommandLine",
                                 "окну нужен дисплей, а DISPLAY, WAYLAND_DISPLAY и QT_QPA_PLATFORM не заданы; без "
                                 "дисплея окно открывается с QT_QPA_PLATFORM=offscreen или под xvfb-run, а --print и "
                                 "--read дисплея не требуют"),
            kFailed);
    }
    if (options.has(Own::Help))
        return Emit(Usage());
    if (options.has(Own::Version))
        return Emit("xantira " XANTIRA_VERSION "\n");
    if (options.has(Own::Read)) {
        if (options.has(Own::Print) || options.has(Own::Json))
            return Fail(numerals::Translated("CommandLine", "--read не сочетается с --print и --json"));
        return Read(options.read);
    }
    if (!options.has(Own::Print))
        return Fail(numerals::Translated("CommandLine", "--json печатает только вместе с --print"));
    return Print(options.print, options.has(Own::Json));
}

} // namespace app
