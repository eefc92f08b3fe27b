// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --print writes the rows' readings as text or
// JSON, --read tells the value of a numeral written in any system; neither
// opens a window, so they need neither a display nor the fonts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// Handles --print, --json, --read, --help and --version. Returns the exit
// status when the program ends here: the arguments ask for one of these, are
// wrong (an unknown option, one given twice, a stray argument), or ask for the
// window where there is no display to show it. Returns nothing when the window
// should open; the arguments left are then Qt's own. Runs before any
// application object exists.
std::optional<int> RunCommandLine(int argc, char *argv[]);

// What the parts of the command line share.
inline constexpr int kFailed = 1;   // a result or a file could not be written, or there is no display
inline constexpr int kBadInput = 2; // a wrong text or wrong arguments

// "xantira: message" on standard error; gives back the status.
int Fail(std::string_view message, int status = kBadInput);
// A wrong use of the options: the message, then the usage.
int FailWithUsage(std::string_view message);
// An argument as a message repeats it: control characters escaped, so that
// they neither act on the terminal nor hide, and cut to a readable length;
// Shown puts it in quotes.
std::string Escaped(std::string_view argument);
std::string Shown(std::string_view argument);

} // namespace app
