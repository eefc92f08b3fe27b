// SPDX-License-Identifier: GPL-3.0-or-later
// The cells of one system in a table of numbers: each number drawn as its
// row draws it in the window, a text row through a drawing of the row, a
// picture row image by image.
#pragma once

#include "app/export/export_output.h"
#include "rows/row_table.h"

#include <memory>
#include <vector>

class QPainter;
class QPoint;
class RowDrawing;

class TableCells
{
public:
    // Measuring and drawing a text row need the application object.
    explicit TableCells(const rows::RowSpec &row);
    ~TableCells();
    TableCells(TableCells &&) noexcept;

    // How far right the cells of these numbers reach, in whole pixels.
    int ink(const std::vector<int> &numbers) const;

    // Draws the cell of n, at most `width` wide, with its top-left corner at `at`.
    void paint(QPainter &painter, int n, QPoint at, int width, TextDrawing text) const;

private:
    const rows::RowSpec *m_row;
    std::unique_ptr<RowDrawing> m_drawing; // text rows; picture rows are drawn image by image
};
