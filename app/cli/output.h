// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line writes: its results on standard output, without a
// buffer, and its failures on standard error, each with the exit status.
#pragma once

#include <string>
#include <string_view>

namespace app {

inline constexpr int kFailed = 1;   // a result or a file could not be written, or there is no display
inline constexpr int kBadInput = 2; // a wrong text or wrong arguments

// The whole text on standard output; false when a write fails.
bool WriteOut(std::string_view text);
// The failure of the write that WriteOut reported, with the system's reason.
int FailedWrite();
// The text on standard output; gives back the status.
int Emit(std::string_view text);

// "xantira: message" on standard error; gives back the status.
int Fail(std::string_view message, int status = kBadInput);
// A wrong use of the options: the message, then the usage.
int FailWithUsage(std::string_view message);

// An argument as a message repeats it (see ShownText); Shown puts it in quotes.
std::string Escaped(std::string_view argument);
std::string Shown(std::string_view argument);

} // namespace app
