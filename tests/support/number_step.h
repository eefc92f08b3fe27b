// SPDX-License-Identifier: GPL-3.0-or-later
// How far the loops over every number step: every number, but under the
// sanitizers, where each check is many times slower, every seventh
// (tests/CMakeLists.txt): the memory checks want the code paths, and the
// plain build has checked every number.
#pragma once

#ifndef XANTIRA_NUMBER_STEP
#define XANTIRA_NUMBER_STEP 1
#endif

inline constexpr int kNumberStep = XANTIRA_NUMBER_STEP;
