// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/sheet_export.h"

#include "app/export/export_file_dialog.h"
#include "app/export/export_print_dialog.h"
#include "app/export/export_warning.h"
#include "app/export/outline_painting.h"
#include "app/widgets/window_layout.h"
#include "app/window/numeral_sheets.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QTabWidget>

#include <algorithm>

using namespace app::layout;

namespace {

constexpr int kSheets = 2;
constexpr int kHeadingHeight = 32;

} // namespace

SheetsDocument::SheetsDocument(NumeralSheets &sheets, const QString &number)
    : m_sheets(sheets)
    , m_number(number)
{
    for (const rows::RowSpec &row : rows::Rows())
        m_sheets.valueControl(row);
}

QRect SheetsDocument::SheetArea()
{
    return {0, 0, kFullRowWidth, kSheetHeight};
}

QPoint SheetsDocument::PicturePlace(int tab)
{
    return {kPictureMargin, kPictureMargin + tab * kHeadingHeight + (tab - 1) * SheetArea().height()};
}

QString SheetsDocument::heading(int tab) const
{
    return tr("Число %1 — %2").arg(m_number, m_sheets.tabs()->tabText(tab - 1));
}

void SheetsDocument::paintSheet(QPainter &painter, int tab, QPoint at, TextDrawing text) const
{
    painter.setPen(Qt::black);
    painter.setFont(TitleFont());
    painter.drawText(QRect(at.x(), at.y() - kHeadingHeight, SheetArea().width(), kHeadingHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, heading(tab));
    RenderWidget(*m_sheets.tabs()->widget(tab - 1), painter, at, SheetArea(), text);
}

QPageLayout SheetsDocument::preferredPageLayout() const
{
    return LocalePageLayout(QPageLayout::Landscape);
}

void SheetsDocument::paintPages(QPagedPaintDevice &device, QPainter &painter) const
{
    const QSizeF area = PageArea(device);
    const qreal scale
        = std::min({1.0, area.width() / SheetArea().width(), area.height() / (SheetArea().height() + kHeadingHeight)});
    for (int tab = 1; tab <= kSheets; ++tab) {
        if (tab > 1)
            device.newPage();
        painter.save();
        DrawInPixels(painter, device);
        painter.scale(scale, scale);
        paintSheet(painter, tab, QPoint(0, kHeadingHeight), TextDrawing::Glyphs);
        painter.restore();
    }
}

QSize SheetsDocument::pictureSize() const
{
    const QPoint end = PicturePlace(kSheets) + SheetArea().bottomRight();
    return {end.x() + 1 + kPictureMargin, end.y() + 1 + kPictureMargin};
}

// The window's own pixels, so that the picture is what the window shows.
qreal SheetsDocument::pictureRatio() const
{
    return m_sheets.devicePixelRatioF();
}

void SheetsDocument::paintPicture(QPainter &painter, TextDrawing text) const
{
    painter.fillRect(QRect(QPoint(0, 0), pictureSize()), kRowColour);
    for (int tab = 1; tab <= kSheets; ++tab)
        paintSheet(painter, tab, PicturePlace(tab), text);
}

void SheetsDocument::print(QWidget *parent, NumeralSheets &sheets, const QString &number)
{
    ExportPrintDialog::print(parent, SheetsDocument(sheets, number));
}

void SheetsDocument::saveAs(QWidget *parent, NumeralSheets &sheets, const QString &number)
{
    const auto file = ExportFileDialog::ask(parent, tr("Сохранить листы"), tr("Число %1.pdf").arg(number));
    if (!file)
        return;
    if (const ExportError error = ExportOutput::save(SheetsDocument(sheets, number), file->name, file->format))
        ExportWarning::show(parent, *error);
}
