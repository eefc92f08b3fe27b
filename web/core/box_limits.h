// SPDX-License-Identifier: GPL-3.0-or-later
// How much the page's input box holds: as much as the desktop's box.
#pragma once

#include <cstddef>

namespace web {

inline constexpr std::size_t kBoxLengthLimit = 32767;

} // namespace web
