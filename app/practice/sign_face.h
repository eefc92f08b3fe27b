// SPDX-License-Identifier: GPL-3.0-or-later
// The face of a sign on the writing palette's button: the sign as the rows
// draw it wherever they can, for few fonts have every script.
#pragma once

#include "practice/palette.h"
#include "rows/row_table.h"

#include <QPixmap>

// A sign as the rows draw it: its glyph in the row's font, the picture of a
// number that is this sign alone, or the glyph of a text row with the same
// sign; null where there is no such drawing.
QPixmap SignFace(const rows::RowSpec &row, const practice::PaletteSign &sign);
