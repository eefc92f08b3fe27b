// The one table of the window's 58 rows: where each row sits, how its value
// is shown and which converter fills it. The layout, the start-up font step
// and the refresh all read it.
#pragma once

#include "numerals/primitives.h"
#include "pictures/placed_image.h"

#include <span>
#include <string_view>

namespace app {

enum class Column { FullWidth, Left, Right };
enum class RowKind { Panel, RomanLabel, PaintBox };

// Builds a row's text from the accepted raw text of the input box.
using Converter = numerals::GlyphText (*)(std::u16string_view raw);
// Lays out a picture row's images for a number from 0 to 79999.
using Composer = pictures::ImageList (*)(int n);

struct RowSpec {
    int tab = 1;                 // 1 or 2
    Column column = Column::Left;
    int pos = 1;                 // counted from the top of the column
    const char *caption = "";    // UTF-8
    const char *control = "";
    RowKind kind = RowKind::Panel;
    const char *family = "";     // after the start-up steps; empty for paint boxes
    int height = 0;              // character height in pixels
    bool bold = false;
    const char *rowPanel = "";
    const char *captionPanel = "";
    Converter convert = nullptr; // text rows; none yet shows "-"
    Composer compose = nullptr;  // picture rows
    int stripX = 0;              // picture rows: where the strip's top-left corner
    int stripY = 0;              // goes in the paint box
};

// Every row: first those the text refresh writes, in the order it writes
// them, then the three picture rows that a refresh paints before it.
std::span<const RowSpec> Rows();

// The rows the text refresh walks (a prefix of Rows()).
std::span<const RowSpec> TextRefreshRows();

// The picture rows painted ahead of the text refresh, in their order.
std::span<const RowSpec> LeadingPictureRows();

const RowSpec *FindRow(std::string_view control);

} // namespace app
