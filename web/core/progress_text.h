// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's boxes as the page keeps them in the browser's storage: one
// line per pair asked, "system<TAB>read|write<TAB>box<TAB>right<TAB>wrong".
#pragma once

#include "practice/leitner.h"

#include <optional>
#include <string>
#include <string_view>

namespace web {

std::string ProgressText(const practice::Progress &progress);
// None for a text that is not such lines.
std::optional<practice::Progress> ProgressFromText(std::string_view text);

} // namespace web
