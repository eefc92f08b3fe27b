// SPDX-License-Identifier: GPL-3.0-or-later
// An option that takes a value, given as "--name value" or "--name=value":
// how --lang is read to choose the language before anything else runs, and
// how the command line reads its own options and those of --export; and one
// whose value is optional, given only as "--name=value".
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

// Reads arg as the option `name` whose value, where it has one, is attached:
// "--name" alone has none, "--name=value" has value.
OptionValue TakeAttachedValue(std::string_view name, std::string_view arg);

} // namespace app
