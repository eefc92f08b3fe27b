// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line does once its arguments are read; each gives back
// the exit status.
#pragma once

#include <string_view>

namespace app {

// --help: the usage on standard output.
int PrintUsage();
// --version: the program's name and version.
int PrintVersion();
// --print: the number that the text stands for as the input box reads it, in
// every system; a text FROM..TO prints each number of that range, one a line.
int Print(std::string_view text, bool json);
// --read: the value of a numeral written in any system, and the systems that read it.
int Read(std::string_view text);

} // namespace app
