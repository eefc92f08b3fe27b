// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/guide/guide_look.h"

#include "app/widgets/row_drawing.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace app::guide {

// What a row inks for a number at a size is the same every time: it is
// measured once a run, for a measure draws the row off screen.
void FitToInk(RowDrawing &drawing)
{
    using Drawn = std::tuple<const rows::RowSpec *, int, int, int, int>;
    static std::map<Drawn, int> reaches;
    const QSize size = drawing.sizeHint();
    drawing.setFixedSize(size);
    const Drawn drawn(&drawing.row(), drawing.number(), size.width(), size.height(),
                      qRound(drawing.devicePixelRatioF() * 100));
    auto reach = reaches.find(drawn);
    if (reach == reaches.end())
        reach = reaches.emplace(drawn, InkedReach(drawing.grab().toImage())).first;
    drawing.setFixedWidth(std::min(size.width(), reach->second + kSignPadding));
}

} // namespace app::guide
