// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/guide/guide_look.h"

#include "app/widgets/row_drawing.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace app::guide {

namespace {

// What a row inks for a number at a size is the same every time: where it
// can only be measured by drawing the row off screen, it is measured once a
// run for each number, and each time for a sign drawn alone.
int GrabbedReach(RowDrawing &drawing, QSize size)
{
    if (drawing.number() < 0)
        return InkedReach(drawing.grab().toImage());
    using Drawn = std::tuple<const rows::RowSpec *, int, int, int, int>;
    static std::map<Drawn, int> reaches;
    const Drawn drawn(&drawing.row(), drawing.number(), size.width(), size.height(),
                      qRound(drawing.devicePixelRatioF() * 100));
    auto reach = reaches.find(drawn);
    if (reach == reaches.end())
        reach = reaches.emplace(drawn, InkedReach(drawing.grab().toImage())).first;
    return reach->second;
}

} // namespace

void FitToInk(RowDrawing &drawing)
{
    const QSize size = drawing.sizeHint();
    drawing.setFixedSize(size);
    const std::optional<int> reach = drawing.inkedReach();
    drawing.setFixedWidth(std::min(size.width(), (reach ? *reach : GrabbedReach(drawing, size)) + kSignPadding));
}

} // namespace app::guide
