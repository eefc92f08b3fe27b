// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/picture_cells.h"

#include "app/widgets/image_strip.h"
#include "app/widgets/row_drawing.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

// A picture row's image as the row shows it: the strip is the size of the
// value area, placed at the row's offset in a box of that size.
struct ShownImage {
    QImage image;
    QRect shown;   // in the value area
    QRectF source; // in the image's pixels
};

std::vector<ShownImage> ShownImages(const rows::RowSpec &row, int n)
{
    const QRect area(QPoint(0, 0), RowDrawing::ValueArea(row));
    const QPoint offset(row.stripOffset.x, row.stripOffset.y);
    std::vector<ShownImage> shown;
    pictures::HeldImage holder;
    for (const pictures::PlacedImage &placed : row.compose(n)) {
        if (!pictures::LoadGifResource(holder, placed.name, kCellImageRatio))
            return {};
        const QImage image = holder.picture();
        const qreal ratio = image.devicePixelRatio();
        const QRect whole(offset + QPoint(placed.x, placed.y), (QSizeF(image.size()) / ratio).toSize());
        const QRect part = whole & area.translated(offset) & area;
        if (part.isEmpty())
            continue;
        shown.push_back(
            {image, part, QRectF(QPointF(part.topLeft() - whole.topLeft()) * ratio, QSizeF(part.size()) * ratio)});
    }
    return shown;
}

} // namespace

int PictureCellInk(const rows::RowSpec &row, int n)
{
    int ink = 0;
    for (const ShownImage &image : ShownImages(row, n))
        ink = std::max(ink, image.shown.right() + 1);
    return ink;
}

// Each image drawn on its own rather than the strip as one picture: a
// document then holds every image once, however many cells show it.
void PaintPictureCell(QPainter &painter, const rows::RowSpec &row, int n, QPoint at)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const ShownImage &image : ShownImages(row, n))
        painter.drawImage(QRectF(image.shown.translated(at)), image.image, image.source);
    painter.restore();
}
