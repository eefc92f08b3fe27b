// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerals/translate.h"

#include <vector>

namespace numerals {

namespace {

Translator g_translator = nullptr;
unsigned g_generation = 1;

} // namespace

void SetTranslator(Translator translator)
{
    g_translator = translator;
    ++g_generation;
}

unsigned TranslatorGeneration()
{
    return g_generation;
}

std::string Translated(const char *context, const char *text)
{
    return g_translator ? g_translator(context, text) : std::string(text);
}

std::string FromTable(const char *context, const char *text)
{
    return Translated(context, text);
}

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    const std::vector<std::string_view> values(arguments);
    std::string filled;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool marker = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1'
                            && pattern[i + 1] <= '9' && std::size_t(pattern[i + 1] - '1') < values.size();
        if (marker) {
            filled += values[std::size_t(pattern[++i] - '1')];
            continue;
        }
        filled += pattern[i];
    }
    return filled;
}

} // namespace numerals
