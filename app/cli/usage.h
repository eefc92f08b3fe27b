// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's help: what --help prints, and what follows the message
// of a wrong use of the options.
#pragma once

#include <string>

namespace app {

std::string Usage();

} // namespace app
