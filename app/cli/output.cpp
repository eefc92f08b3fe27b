// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/output.h"

#include "app/cli/usage.h"
#include "app/widgets/shown_text.h"
#include "numerals/translate.h"

#include <QString>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace app {

namespace {

using numerals::Filled;
using numerals::Translated;

void WriteError(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace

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

std::string Escaped(std::string_view argument)
{
    return ShownText(QString::fromUtf8(argument.data(), qsizetype(argument.size()))).toStdString();
}

std::string Shown(std::string_view argument)
{
    return Filled(Translated("CommandLine", "«%1»"), {Escaped(argument)});
}

} // namespace app
