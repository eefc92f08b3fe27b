// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/outline_painting.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace {

// Passes every drawing on to another painter, but for text: QPaintEngine
// itself turns it into outlines, which the other painter receives as paths.
class OutlineEngine final : public QPaintEngine
{
public:
    // Claims every feature, so QPainter hands its drawings over without emulating any. The target
    // must already be open, and its transform at this moment becomes the base for all that
    // follows.
    explicit OutlineEngine(QPainter &target)
        : QPaintEngine(AllFeatures)
        , m_target(target)
        , m_base(target.transform())
    { }

    bool begin(QPaintDevice *) override { return true; }
    // The target stays open: whoever opened it ends it.
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState &state) override
    {
        // Only what changed since the last call is marked, and just that is copied to the target.
        const DirtyFlags dirty = state.state();
        // The state holds the whole transform of the outer painter, not a step, so it is combined
        // with the base afresh each time. With a base shift of 100 and a widget shift of 5, x = 10
        // lands at 115.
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
        // The target reads a clip in its current transform, so the transform above has to be set
        // before it.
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
        // The mode carries the fill rule, which QPainter takes as an argument. A five-pointed star
        // drawn in one stroke keeps an empty middle under OddEvenFill and is filled under
        // WindingFill.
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
    // Answers with the target's own size and resolution, so that a widget lays out and scales its
    // fonts as it would on the target itself.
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
            // This metric is a whole number, so a ratio of 1.5 is told as 2. The scaled one below
            // multiplies before rounding and keeps the fraction.
            return qRound(m_device.devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            return qRound(m_device.devicePixelRatio() * devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QPaintDevice &m_device;
    // Mutable because paintEngine() is const yet has to return a pointer through which the engine
    // can change.
    mutable OutlineEngine m_engine;
};

} // namespace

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
    // The painter's transform in force here becomes the engine's base, so `at` counts from the
    // painter's current origin.
    OutlineDevice device(painter);
    // Declared after the device, so it is destroyed first and ends its painting while the device
    // and engine still exist.
    QPainter outlines(&device);
    widget.render(&outlines, at, area, flags);
}
