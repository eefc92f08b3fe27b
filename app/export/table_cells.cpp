// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/table_cells.h"

#include "app/export/outline_painting.h"
#include "app/export/picture_cells.h"
#include "app/widgets/row_drawing.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

// How far right the drawing of a text row reaches, in whole pixels.
int TextInk(RowDrawing &drawing, QImage &scratch)
{
    scratch.fill(Qt::white);
    {
        QPainter painter(&scratch);
        drawing.render(&painter);
    }
    return InkedReach(scratch);
}

} // namespace

TableCells::TableCells(const rows::RowSpec &row)
    : m_row(&row)
{
    if (row.kind == rows::RowKind::PaintBox)
        return;
    m_drawing = std::make_unique<RowDrawing>(row);
    m_drawing->preferRegisteredFamilies();
    m_drawing->resize(m_drawing->sizeHint());
}

TableCells::~TableCells() = default;
TableCells::TableCells(TableCells &&) noexcept = default;

int TableCells::ink(const std::vector<int> &numbers) const
{
    int ink = 0;
    if (!m_drawing) {
        for (int n : numbers)
            ink = std::max(ink, PictureCellInk(*m_row, n));
        return ink;
    }
    QImage scratch(m_drawing->size(), QImage::Format_RGB32);
    for (int n : numbers) {
        m_drawing->setNumber(n);
        ink = std::max(ink, TextInk(*m_drawing, scratch));
    }
    return ink;
}

void TableCells::paint(QPainter &painter, int n, QPoint at, int width, TextDrawing text) const
{
    if (!m_drawing) {
        PaintPictureCell(painter, *m_row, n, at);
        return;
    }
    m_drawing->setNumber(n);
    RenderWidget(*m_drawing, painter, at, QRect(0, 0, width, m_drawing->height()), text);
}
