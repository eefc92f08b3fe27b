// SPDX-License-Identifier: GPL-3.0-or-later
// What the guide's parts share of its look: the height of its texts, its
// quiet grey, and drawings no wider than what they ink.
#pragma once

#include "app/widgets/row_drawing.h"

#include <QColor>

#include <algorithm>

namespace app::guide {

inline constexpr int kTextPixels = 13;
inline constexpr QColor kQuietColour(90, 90, 90);

// Room around a drawn sign.
inline constexpr int kSignPadding = 8;

// A drawing no wider than what it shows, with some room after it.
inline void FitToInk(RowDrawing &drawing)
{
    drawing.setFixedSize(drawing.sizeHint());
    const int inked = InkedReach(drawing.grab().toImage());
    drawing.setFixedWidth(std::min(drawing.sizeHint().width(), inked + kSignPadding));
}

} // namespace app::guide
