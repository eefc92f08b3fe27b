// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of the window's 58 rows: where each row sits, how its value
// is shown and which converter fills it. The layout, the start-up font step,
// the refresh, the probe and the tests all read it.
#pragma once

#include "numerals/primitives.h"
#include "pictures/placed_image.h"

#include <span>
#include <string_view>

namespace rows {

enum class Column { FullWidth, Left, Right };
enum class RowKind { Panel, RomanLabel, PaintBox };

// The picture rows of the Korean, hieratic and Assyrian numerals are painted
// by their own handlers before the text refresh; every other row is written
// by the text refresh.
enum class RefreshPass { AheadOfText, Text };

using numerals::Converter;
// Lays out a picture row's images for a number from 0 to 79999.
using Composer = pictures::ImageList (*)(int n);

// Where a row sits: its tab sheet, column and place counted from the top of
// the column, and the names of its row strip and caption panel.
struct RowPlace {
    int tab = 1;
    Column column = Column::Left;
    int pos = 1;
    const char *rowPanel = "";
    const char *captionPanel = "";
};

// The font of a row's value after the start-up steps.
struct RowFont {
    const char *family = "";
    int height = 0; // character height in pixels
    bool bold = false;
};

// Where a picture row's strip has its top-left corner in the paint box.
struct StripOffset {
    int x = 0;
    int y = 0;
};

struct RowSpec {
    const char *id = "";      // short ASCII name, shared with the glyph and image tables
    const char *caption = ""; // Russian UTF-8, as the window shows it; WindowCaption translates it
    // Russian UTF-8, the row's name outside the window where the caption is
    // not the word for its system ("Чердак", a loft, for the Attic numerals);
    // empty where the caption serves
    const char *name = "";
    const char *control = ""; // object name of the value control
    RowPlace place;
    RowKind kind = RowKind::Panel;
    RowFont font;                // text rows
    Converter convert = nullptr; // text rows
    Composer compose = nullptr;  // picture rows
    // Picture rows whose strip for a number shows more than one sign of its
    // value: the images of the sign of a value alone (the guide's table).
    Composer composeSign = nullptr;
    StripOffset stripOffset; // picture rows
    RefreshPass refresh = RefreshPass::Text;
    bool reportsRange = true; // rows painted ahead of the text: whether they show the range message
};

// Every row, in the order a refresh reaches them: first the picture rows
// painted ahead of the text refresh, then the rows the text refresh writes.
std::span<const RowSpec> Rows();

// The picture rows painted ahead of the text refresh, in their order.
std::span<const RowSpec> LeadingPictureRows();

// The rows the text refresh walks, in its order.
std::span<const RowSpec> TextRefreshRows();

const RowSpec *FindRow(std::string_view control);
const RowSpec *FindRowById(std::string_view id);

} // namespace rows
