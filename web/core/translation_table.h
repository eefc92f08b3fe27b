// SPDX-License-Identifier: GPL-3.0-or-later
// The English of the program's texts, as the build converts it from
// translations/xantira_en.ts: records of context, Russian source and
// English translation, each ended by a zero byte. Loaded, it translates
// every text the core gives the page.
#pragma once

#include <string_view>

namespace web {

// An empty table restores the Russian texts.
void UseTranslationTable(std::string_view records);

} // namespace web
