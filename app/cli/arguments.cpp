// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/arguments.h"

#include "app/cli/output.h"
#include "app/language/language.h"
#include "app/language/option_value.h"
#include "numerals/translate.h"

#include <algorithm>

namespace app {

namespace {

using numerals::Filled;
using numerals::Translated;

// A null missingText also marks an option that takes no text, and TakeOwnOption chooses by it how
// to match the argument.
struct OwnOption {
    std::string_view name;
    Own option;
    const char *missingText = nullptr; // what the message says is missing after an option that takes a text
};

// The macro just marks the text for translation; the lookup happens in TakeOwnOption, when the
// message is needed.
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

// Gives the first spelling in the table, so Own::Help is named --help even when -h was typed. The
// result of the search is not checked: each option passed here must have a row.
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
    // Written without dashes, which FindQtOption takes off the argument before comparing.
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
    // Null when the argument is no Qt option.
    const QtOption *option = nullptr;
    bool valueFollows = false;
};

QtArgument FindQtOption(std::string_view arg)
{
    if (!arg.starts_with('-'))
        return {};
    // Both -style and --style become "style".
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    for (const QtOption &option : kQtOptions) {
        // The '=' must come right after the name. For "stylesheet=a" the row "style" leaves
        // "sheet=a" and does not match, so the search goes on to "stylesheet".
        const bool assigned = arg.starts_with(option.name) && arg.substr(option.name.size()).starts_with('=');
        // An option that takes just "=value" is not recognised bare, and ends up as an unknown
        // one.
        if (arg == option.name && option.value != QtValue::Assigned)
            return {&option, option.value == QtValue::Next || option.value == QtValue::NextOrAssigned};
        // The value is inside the argument, so the next one is not skipped. An option whose value
        // must be the next argument is not matched in this form.
        if (assigned && (option.value == QtValue::NextOrAssigned || option.value == QtValue::Assigned))
            return {&option, false};
    }
    return {};
}

// What is neither Print nor Read falls to the language, so this may be called just for options
// that take a text.
std::string &TextOf(Own option, Options &options)
{
    return option == Own::Print ? options.print : option == Own::Read ? options.read : options.lang;
}

// Takes argv[i] when it is one of the program's options; its text follows
// it as the next argument or after '='.
bool TakeOwnOption(int argc, char *argv[], int &i, Options &options)
{
    for (const OwnOption &own : kOwnOptions) {
        // An option without a text must equal the whole argument: "--json=1" is not taken here and
        // is later reported as unknown.
        const OptionValue taken
            = own.missingText ? TakeOptionValue(own.name, argc, argv, i) : OptionValue{argv[i] == own.name, {}};
        if (!taken.given)
            continue;
        // Compared by option, not by spelling, so "-h --help" counts as given twice.
        if (options.has(own.option)) {
            options.error = Filled(Translated("CommandLine", "параметр %1 указан дважды"), {NameOf(own.option)});
            // True means that the argument was dealt with, even by an error; the error itself
            // stops the loop in ParseOptions.
            return true;
        }
        // The order of the command line is kept, which firstClosingWindow() relies on.
        options.given.push_back(own.option);
        if (!own.missingText)
            return true;
        if (taken.value)
            TextOf(own.option, options) = *taken.value;
        else
            options.error = Filled(numerals::FromTable("CommandLine", own.missingText), {own.name});
        return true;
    }
    return false;
}

void TakeQtOption(const QtArgument &qt, int argc, char *argv[], int &i, Options &options)
{
    // Kept as typed, dashes and all, for the message about mixing it with an option that opens no
    // window.
    if (options.firstQtOption.empty())
        options.firstQtOption = argv[i];
    if (qt.option->name == "platform" || qt.option->name == "display")
        options.namesPlatform = true;
    // Steps over the value so that it is not parsed as an argument: in "-title --json" the title
    // is "--json". When the option comes last, i stays put and no error is set here.
    if (qt.valueFollows && i + 1 < argc)
        ++i;
}

} // namespace

bool Options::has(Own option) const
{
    return std::ranges::find(given, option) != given.end();
}

const Own *Options::firstClosingWindow() const
{
    // --lang is passed over because it goes with a window as well. The pointer returned leads into
    // the given list, so it holds while that list is unchanged.
    const auto it = std::ranges::find_if(given, [](Own option) { return option != Own::Lang; });
    return it == given.end() ? nullptr : &*it;
}

Options ParseOptions(int argc, char *argv[])
{
    Options options;
    // Starts past the program's name and stops at the first error, so the message is about the
    // earliest wrong argument.
    for (int i = 1; i < argc && options.error.empty(); ++i) {
        // Read before i can move on to a value, so that messages name the argument itself.
        const std::string_view arg = argv[i];
        if (TakeOwnOption(argc, argv, i, options))
            continue;
        // The program's own options have been tried by now, so they win over Qt's. A lone "-"
        // matches neither and is reported as unknown.
        if (const QtArgument qt = FindQtOption(arg); qt.option)
            TakeQtOption(qt, argc, argv, i, options);
        else if (arg.starts_with('-'))
            options.error = Filled(Translated("CommandLine", "неизвестный параметр %1"), {Shown(arg)});
        else
            options.error
                = Filled(Translated("CommandLine", "лишний аргумент %1: текст числа пишут после --print или --read"),
                         {Shown(arg)});
    }
    // The language is checked after the loop, so an error in the arguments themselves is told
    // first.
    if (options.error.empty() && options.has(Own::Lang) && !LanguageNamed(options.lang))
        options.error
            = Filled(Translated("CommandLine", "неизвестный язык %1: --lang берёт ru или en"), {Shown(options.lang)});
    // Needs the whole command line, for the two may come in either order. "--json -style fusion"
    // is refused, while "--lang en -style fusion" passes.
    if (options.error.empty() && options.firstClosingWindow() && !options.firstQtOption.empty())
        options.error = Filled(Translated("CommandLine", "%1 — параметр окна, а %2 окна не открывает"),
                               {Shown(options.firstQtOption), NameOf(*options.firstClosingWindow())});
    return options;
}

QString ArgumentText(std::string_view argument)
{
    // Arguments come in the system's local encoding. The length is passed because a string_view
    // need not end in a zero.
    return QString::fromLocal8Bit(argument.data(), qsizetype(argument.size()));
}

} // namespace app
