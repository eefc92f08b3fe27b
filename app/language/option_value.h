// SPDX-License-Identifier: GPL-3.0-or-later
// An option that takes a value, given as "--name value" or "--name=value":
// how --lang is read to choose the language before anything else runs, and
// how the command line reads its own options and those of --export.
#pragma once

#include <optional>
#include <string_view>

namespace app {

struct OptionValue {
    bool given = false;                    // the argument is the option
    std::optional<std::string_view> value; // none when the option is the last argument
};

// Reads argv[i] as the option `name`. When the value is the next argument, i
// moves onto it: a value may itself start with '-'.
OptionValue TakeOptionValue(std::string_view name, int argc, char *argv[], int &i);

} // namespace app
