// SPDX-License-Identifier: GPL-3.0-or-later
// A picture row in a cell of a table: the row's images as the row shows
// them in the window, cut to its value area, each drawn on its own.
#pragma once

#include "rows/row_table.h"

#include <QtGlobal>

class QPainter;
class QPoint;

// The images the cells draw are the twice-size ones, sharp on paper and in
// zoomed pictures.
inline constexpr qreal kCellImageRatio = 2;

// How far right the images of the row for n reach, in whole pixels.
int PictureCellInk(const rows::RowSpec &row, int n);

// Draws the row for n with the top-left corner of its value area at `at`.
void PaintPictureCell(QPainter &painter, const rows::RowSpec &row, int n, QPoint at);
