// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/command_line.h"

#include "app/cli/arguments.h"
#include "app/cli/commands.h"
#include "app/cli/export_command.h"
#include "app/cli/output.h"
#include "app/language/language.h"
#include "numerals/translate.h"

#include <cstdlib>

namespace app {

namespace {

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
        return PrintUsage();
    if (options.has(Own::Version))
        return PrintVersion();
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
