// The program's command line: --print writes the rows' readings as text or
// JSON without opening a window, so it needs neither a display nor the fonts.
#pragma once

#include <optional>

namespace app {

// Handles --print, --json, --help and --version. Returns the exit status when
// the arguments ask for one of these, nothing when the window should open.
// Runs before any application object exists.
std::optional<int> RunCommandLine(int argc, char *argv[]);

} // namespace app
