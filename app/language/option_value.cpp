// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language/option_value.h"

namespace app {

OptionValue TakeOptionValue(std::string_view name, int argc, char *argv[], int &i)
{
    const OptionValue attached = TakeAttachedValue(name, argv[i]);
    if (!attached.given || attached.value)
        return attached;
    if (i + 1 < argc)
        return {true, argv[++i]};
    return {true, std::nullopt};
}

OptionValue TakeAttachedValue(std::string_view name, std::string_view arg)
{
    if (arg.starts_with(name) && arg.substr(name.size()).starts_with('='))
        return {true, arg.substr(name.size() + 1)};
    return {arg == name, std::nullopt};
}

} // namespace app
