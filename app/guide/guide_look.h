// SPDX-License-Identifier: GPL-3.0-or-later
// What the guide's parts share of its look: the height of its texts, its
// quiet grey, and drawings no wider than what they ink.
#pragma once

#include <QColor>

class RowDrawing;

namespace app::guide {

inline constexpr int kTextPixels = 13;
inline constexpr QColor kQuietColour(90, 90, 90);

// Room around a drawn sign.
inline constexpr int kSignPadding = 8;

// A drawing no wider than what it shows, with some room after it.
void FitToInk(RowDrawing &drawing);

} // namespace app::guide
