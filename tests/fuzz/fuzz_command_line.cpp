// SPDX-License-Identifier: GPL-3.0-or-later
// Reads any arguments as the command line does (the input's bytes, split at
// each NUL, are the arguments after the program's name): the options are read
// or refused with a message, and the message shows no character that acts on
// a terminal.
#include "app/cli/arguments.h"
#include "app/cli/output.h"
#include "fuzz_support.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

void RequireShown(const std::string &message)
{
    for (const QChar c : QString::fromUtf8(message.data(), qsizetype(message.size())))
        fuzz::Require(c.category() != QChar::Other_Control && c.category() != QChar::Other_Format
                          && c.category() != QChar::Separator_Line && c.category() != QChar::Separator_Paragraph,
                      "the message shows every character", message);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::string> arguments{"xantira"};
    std::string argument;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.push_back(std::move(argument));
            argument.clear();
        } else {
            argument += char(data[i]);
        }
    }
    arguments.push_back(std::move(argument));
    std::vector<char *> argv;
    for (std::string &each : arguments)
        argv.push_back(each.data());
    argv.push_back(nullptr);

    const app::Options options = app::ParseOptions(int(arguments.size()), argv.data());
    RequireShown(options.error);
    for (const std::string &each : arguments)
        RequireShown(app::Shown(each));
    return 0;
}
