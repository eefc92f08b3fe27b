// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --print writes the rows' readings as text or
// JSON, --read tells the value of a numeral written in any system; neither
// opens a window, so they need neither a display nor the fonts.
#pragma once

#include <optional>

namespace app {

// Handles --print, --json, --read, --help and --version. Returns the exit
// status when the program ends here: the arguments ask for one of these, are
// wrong (an unknown option, one given twice, a stray argument), or ask for the
// window where there is no display to show it. Returns nothing when the window
// should open; the arguments left are then Qt's own. Runs before any
// application object exists.
std::optional<int> RunCommandLine(int argc, char *argv[]);

} // namespace app
