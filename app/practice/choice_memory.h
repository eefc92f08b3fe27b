// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's last choice of systems, range, direction and session
// length, kept in the program's settings so that the next start asks from
// it again.
#pragma once

#include "practice/questions.h"

#include <optional>

namespace choice_memory {

// None when no choice was kept, or none that still names a system.
std::optional<practice::Choice> Load();
void Save(const practice::Choice &choice);

} // namespace choice_memory
