// SPDX-License-Identifier: GPL-3.0-or-later
// The texts only the page shows, which the desktop has no need of: marked
// here for lupdate, so that their English is kept in
// translations/xantira_en.ts with every other text of the program.
#pragma once

#include <string>

namespace web {

// Every page text by its key, as a JSON object, in the language in use.
std::string PageTextsJson();

} // namespace web
