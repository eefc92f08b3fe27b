// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/export_output.h"

#include "app/export/export_devices.h"
#include "app/widgets/shown_text.h"
#include "app/widgets/whole_file.h"
#include "app/widgets/window_fonts.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr qreal kMarginMillimetres = 12;

void PaintPicture(const ExportDocument &document, QPaintDevice &device, TextDrawing text)
{
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    document.paintPicture(painter, text);
}

bool WritePdf(const ExportDocument &document, QIODevice &file)
{
    QPdfWriter writer(&file);
    writer.setResolution(kPixelsPerInch);
    writer.setCreator(ExportOutput::tr("Ксантира других культур"));
    writer.setPageLayout(document.preferredPageLayout());
    return ExportOutput::printPages(document, writer);
}

bool WriteSvg(const ExportDocument &document, QIODevice &file)
{
    const ExportDevices *devices = ExportDevices::Loaded();
    if (!devices)
        return false;
    const std::unique_ptr<QPaintDevice> svg
        = devices->svg(file, {.size = document.pictureSize(),
                              .resolution = kPixelsPerInch,
                              .viewBox = QRect(QPoint(0, 0), document.pictureSize()),
                              .title = ExportOutput::tr("Ксантира других культур")});
    PaintPicture(document, *svg, TextDrawing::Outlines);
    return true;
}

bool WritePng(const ExportDocument &document, QIODevice &file)
{
    const qreal ratio = document.pictureRatio();
    QImage image((QSizeF(document.pictureSize()) * ratio).toSize(), QImage::Format_RGB32);
    if (image.isNull())
        return false;
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    PaintPicture(document, image, TextDrawing::Glyphs);
    // Encoded in memory, smaller than the picture itself: the encoder then
    // never meets a failed write, which it handles poorly, and the file's
    // own write says what failed.
    QByteArray png;
    QBuffer encoded(&png);
    return image.save(&encoded, "PNG") && file.write(png) == png.size();
}

} // namespace

std::optional<ExportFormat> FormatOfFile(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"pdf")
        return ExportFormat::Pdf;
    if (suffix == u"png")
        return ExportFormat::Png;
    if (suffix == u"svg")
        return ExportFormat::Svg;
    return std::nullopt;
}

QString FormatName(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Pdf:
        return QStringLiteral("PDF");
    case ExportFormat::Png:
        return QStringLiteral("PNG");
    case ExportFormat::Svg:
        return QStringLiteral("SVG");
    }
    Q_UNREACHABLE();
}

ExportError ExportOutput::save(const ExportDocument &document, const QString &fileName, ExportFormat format)
{
    const QString shown = EscapedText(fileName);
    WholeFile file(fileName);
    if (!file.open())
        return tr("не удалось открыть «%1» для записи: %2").arg(shown, file.errorString());
    bool drawn = false;
    switch (format) {
    case ExportFormat::Pdf:
        drawn = WritePdf(document, file);
        break;
    case ExportFormat::Svg:
        drawn = WriteSvg(document, file);
        break;
    case ExportFormat::Png:
        drawn = WritePng(document, file);
        break;
    }
    // A write that failed also fails the drawing of a PNG: the write is the cause.
    if (file.failed() || (drawn && !file.commit()))
        return tr("не удалось записать «%1»: %2").arg(shown, file.errorString());
    if (!drawn)
        return tr("не удалось нарисовать «%1»").arg(shown);
    return std::nullopt;
}

QString ExportOutput::Refusal(const QString &fileName)
{
    if (!WholeFile::HoldsOther(fileName))
        return {};
    return tr("«%1» — не обычный файл: выгрузка пишет только в файлы").arg(EscapedText(fileName));
}

bool ExportOutput::printPages(const ExportDocument &document, QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    document.paintPages(device, painter);
    return painter.end();
}

const QFont &TitleFont()
{
    static const QFont font = PixelFont(WindowBaseFont().family(), 18, true);
    return font;
}

QSizeF PageArea(const QPagedPaintDevice &device)
{
    return device.pageLayout().paintRect(QPageLayout::Inch).size() * kPixelsPerInch;
}

void DrawInPixels(QPainter &painter, const QPagedPaintDevice &device)
{
    const qreal scale = qreal(device.logicalDpiX()) / kPixelsPerInch;
    painter.scale(scale, scale);
}

QPageLayout LocalePageLayout(QPageLayout::Orientation orientation)
{
    const bool inches = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4), orientation,
                       QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                       QPageLayout::Millimeter);
}
