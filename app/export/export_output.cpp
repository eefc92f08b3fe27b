// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/export_output.h"

#include "app/widgets/window_fonts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

namespace {

constexpr qreal kMarginMillimetres = 12;

// Passes every drawing on to another painter, but for text: QPaintEngine
// itself turns it into outlines, which the other painter receives as paths.
class OutlineEngine final : public QPaintEngine
{
public:
    explicit OutlineEngine(QPainter &target)
        : QPaintEngine(AllFeatures)
        , m_target(target)
        , m_base(target.transform())
    { }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState &state) override
    {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyTransform)
            m_target.setTransform(state.transform() * m_base);
        if (dirty & DirtyPen)
            m_target.setPen(state.pen());
        if (dirty & DirtyBrush)
            m_target.setBrush(state.brush());
        if (dirty & DirtyBrushOrigin)
            m_target.setBrushOrigin(state.brushOrigin());
        if (dirty & DirtyBackground)
            m_target.setBackground(state.backgroundBrush());
        if (dirty & DirtyBackgroundMode)
            m_target.setBackgroundMode(state.backgroundMode());
        if (dirty & DirtyHints)
            m_target.setRenderHints(state.renderHints());
        if (dirty & DirtyOpacity)
            m_target.setOpacity(state.opacity());
        if (dirty & DirtyClipRegion)
            m_target.setClipRegion(state.clipRegion(), state.clipOperation());
        if (dirty & DirtyClipPath)
            m_target.setClipPath(state.clipPath(), state.clipOperation());
        if (dirty & DirtyClipEnabled)
            m_target.setClipping(state.isClipEnabled());
    }

    void drawPath(const QPainterPath &path) override { m_target.drawPath(path); }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        switch (mode) {
        case PolylineMode:
            m_target.drawPolyline(points, count);
            break;
        case ConvexMode:
            m_target.drawConvexPolygon(points, count);
            break;
        case OddEvenMode:
            m_target.drawPolygon(points, count, Qt::OddEvenFill);
            break;
        case WindingMode:
            m_target.drawPolygon(points, count, Qt::WindingFill);
            break;
        }
    }

    void drawPixmap(const QRectF &area, const QPixmap &pixmap, const QRectF &source) override
    {
        m_target.drawPixmap(area, pixmap, source);
    }

    void drawImage(const QRectF &area, const QImage &image, const QRectF &source,
                   Qt::ImageConversionFlags flags) override
    {
        m_target.drawImage(area, image, source, flags);
    }

private:
    QPainter &m_target;
    QTransform m_base;
};

// A device of the target's size whose painter goes through the outline engine.
class OutlineDevice final : public QPaintDevice
{
public:
    explicit OutlineDevice(QPainter &target)
        : m_device(*target.device())
        , m_engine(target)
    { }

    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_device.width();
        case PdmHeight:
            return m_device.height();
        case PdmWidthMM:
            return m_device.widthMM();
        case PdmHeightMM:
            return m_device.heightMM();
        case PdmNumColors:
            return m_device.colorCount();
        case PdmDepth:
            return m_device.depth();
        case PdmDpiX:
            return m_device.logicalDpiX();
        case PdmDpiY:
            return m_device.logicalDpiY();
        case PdmPhysicalDpiX:
            return m_device.physicalDpiX();
        case PdmPhysicalDpiY:
            return m_device.physicalDpiY();
        case PdmDevicePixelRatio:
            return qRound(m_device.devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            return qRound(m_device.devicePixelRatio() * devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QPaintDevice &m_device;
    mutable OutlineEngine m_engine;
};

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
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setResolution(kPixelsPerInch);
    svg.setSize(document.pictureSize());
    svg.setViewBox(QRect(QPoint(0, 0), document.pictureSize()));
    svg.setTitle(ExportOutput::tr("Ксантира других культур"));
    PaintPicture(document, svg, TextDrawing::Outlines);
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
    return image.save(&file, "PNG");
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
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return tr("не удалось открыть «%1» для записи: %2").arg(fileName, file.errorString());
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
    if (!drawn) {
        file.cancelWriting();
        return tr("не удалось нарисовать «%1»").arg(fileName);
    }
    if (!file.commit())
        return tr("не удалось записать «%1»: %2").arg(fileName, file.errorString());
    return std::nullopt;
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

void RenderWidget(QWidget &widget, QPainter &painter, QPoint at, const QRegion &area, TextDrawing text)
{
    const QWidget::RenderFlags flags = QWidget::DrawWindowBackground | QWidget::DrawChildren;
    // Onto a printer a widget renders itself as one picture in the printer's
    // pixels, megabytes for a cell: through the outlines it stays lines.
    if (text == TextDrawing::Glyphs && painter.device()->devType() != QInternal::Printer) {
        // Rendering leaves its clip on the painter.
        painter.save();
        widget.render(&painter, at, area, flags);
        painter.restore();
        return;
    }
    OutlineDevice device(painter);
    QPainter outlines(&device);
    widget.render(&outlines, at, area, flags);
}

void ExportOutput::printWithDialog(QWidget *parent, const ExportDocument &document)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(document.preferredPageLayout());
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!printPages(document, printer))
        report(parent, tr("Не удалось напечатать: принтер не принимает страницы"));
}

std::optional<ExportOutput::ChosenFile> ExportOutput::askFile(QWidget *parent, const QString &caption,
                                                              const QString &suggestedName)
{
    const QStringList filters{tr("Документ PDF (*.pdf)"), tr("Рисунок PNG (*.png)"), tr("Рисунок SVG (*.svg)")};
    constexpr ExportFormat kFilterFormats[] = {ExportFormat::Pdf, ExportFormat::Png, ExportFormat::Svg};
    QString filter = filters.front();
    QString name
        = QFileDialog::getSaveFileName(parent, caption, suggestedName, filters.join(QStringLiteral(";;")), &filter);
    if (name.isEmpty())
        return std::nullopt;
    if (const std::optional<ExportFormat> format = FormatOfFile(name))
        return ChosenFile{name, *format};
    const ExportFormat format = kFilterFormats[std::max<qsizetype>(0, filters.indexOf(filter))];
    return ChosenFile{name + u'.' + FormatName(format).toLower(), format};
}

void ExportOutput::report(QWidget *parent, const QString &error)
{
    QMessageBox::warning(parent, tr("Ксантира других культур"), error);
}
