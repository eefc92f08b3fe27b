// The program's command line: --print writes the rows' readings as text or
// JSON, --read tells the value of a numeral written in any system; neither
// opens a window, so they need neither a display nor the fonts.
#pragma once

#include <optional>

namespace app {

// Handles --print, --json, --read, --help and --version. Returns the exit
// status when the arguments ask for one of these, nothing when the window
// should open. Runs before any application object exists.
std::optional<int> RunCommandLine(int argc, char *argv[]);

} // namespace app
