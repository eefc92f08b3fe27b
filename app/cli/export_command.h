// SPDX-License-Identifier: GPL-3.0-or-later
// `xantira --export FROM..TO --rows ID,ID,… (--pdf|--svg|--png) FILE
// [--worksheet[=write|read]]`: a table or a worksheet of numbers written to a
// file without a window, and so without a display.
#pragma once

#include <optional>

namespace app {

// Handles the arguments when they ask for --export; nothing otherwise.
// Returns the exit status: 0 when the file is written, 1 when it cannot be,
// 2 when the arguments are wrong (the message, and with a wrong option the
// usage, go to standard error). Runs before any application object exists
// and makes its own.
std::optional<int> RunExportCommand(int argc, char *argv[]);

} // namespace app
