// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/row_drawing.h"

#include "app/widgets/glyph_panel.h"
#include "app/widgets/image_strip.h"
#include "app/widgets/window_fonts.h"
#include "app/widgets/window_layout.h"
#include "resources/numeral_fonts.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ranges>
#include <span>
#include <string>

using rows::Column;
using rows::RowKind;
using rows::RowSpec;
using namespace app::layout;

namespace {

// The row's numeral family as the sheets give it: the program's own data for
// its own families, so that the signs are the same whatever the system has.
QFont RowFont(const RowSpec &row, qreal scale)
{
    QFont font = PixelFont(QString(), qRound(row.font.height * scale), row.font.bold);
    SetNumeralFamily(font, QString::fromLatin1(row.font.family), QFontDatabase::families());
    return font;
}

// A label shows a picture of another pixel ratio than the screen's by
// scaling all of it smoothly to its own size, at its first paint. On an
// unscaled screen the same scaling is done here, of the strip only as far as
// it inks and a step beyond: a step of whole source pixels scales to whole
// screen pixels alike wherever it starts, and what is cut off is ground that
// the label's own ground shows as well. Nullopt where the strip inks nothing
// or its scaled width is not whole: the label scales it then.
std::optional<QImage> ScaledToScreen(const QImage &placed, qreal scale, QSize shown)
{
    const int steps = std::gcd(placed.width(), shown.width());
    const int sourceStep = placed.width() / steps;
    const int inked = InkedRect(placed).right() + 1;
    if (qRound(placed.width() * scale / placed.devicePixelRatio()) != shown.width() || inked == 0)
        return std::nullopt;
    const int kept = std::min(steps, inked / sourceStep + 2);
    QImage scaled = placed.copy(0, 0, kept * sourceStep, placed.height())
                        .scaled(QSize(kept * (shown.width() / steps), shown.height()), Qt::IgnoreAspectRatio,
                                Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(1);
    return scaled;
}

} // namespace

QRect InkedRect(const QImage &drawing)
{
    const QImage image = drawing.convertToFormat(QImage::Format_RGB32);
    const auto inkedPixel = [ground = kRowColour.rgb()](QRgb pixel) { return pixel != ground; };
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        const std::span line(reinterpret_cast<const QRgb *>(image.constScanLine(y)), std::size_t(image.width()));
        const auto first = std::ranges::find_if(line, inkedPixel);
        if (first == line.end())
            continue;
        const auto last = std::ranges::find_if(line | std::views::reverse, inkedPixel).base() - 1;
        inked |= QRect(QPoint(int(first - line.begin()), y), QPoint(int(last - line.begin()), y));
    }
    return inked;
}

int InkedReach(const QImage &drawing)
{
    const QRect inked = InkedRect(drawing);
    return inked.isEmpty() ? 0 : qCeil((inked.right() + 1) / drawing.devicePixelRatio());
}

QPixmap InkedPart(const QImage &drawing, int margin)
{
    const QRect inked = InkedRect(drawing);
    return inked.isEmpty() ? QPixmap()
                           : QPixmap::fromImage(drawing.copy(inked.adjusted(-margin, -margin, margin, margin)));
}

RowDrawing::RowDrawing(const RowSpec &row, qreal scale, QWidget *parent, Blank)
    : QWidget(parent)
    , m_row(row)
    , m_scale(scale)
{
    FillWith(this, kRowColour);
    buildControl();
}

RowDrawing::RowDrawing(const RowSpec &row, qreal scale, QWidget *parent)
    : RowDrawing(row, scale, parent, Blank{})
{
    setNumber(0);
}

RowDrawing::RowDrawing(const RowSpec &row, const numerals::GuideSign &sign, qreal scale, QWidget *parent)
    : RowDrawing(row, scale, parent, Blank{})
{
    setSign(sign);
}

QSize RowDrawing::ValueArea(const RowSpec &row)
{
    switch (row.place.column) {
    case Column::FullWidth:
        return {kFullRowWidth - kFullRowCaptionWidth, kRowHeight};
    case Column::Left:
        return {kLeftColumnWidth - kCaptionWidth, kRowHeight};
    case Column::Right:
        return {kRightColumnWidth - kCaptionWidth, kRowHeight};
    }
    Q_UNREACHABLE();
}

QSize RowDrawing::sizeHint() const
{
    return (QSizeF(ValueArea(m_row)) * m_scale).toSize();
}

void RowDrawing::buildControl()
{
    switch (m_row.kind) {
    case RowKind::Panel: {
        auto *panel = new GlyphPanel(this);
        panel->setFont(RowFont(m_row, m_scale));
        panel->setFromProgramData(resources::IsEmbeddedFamily(QString::fromLatin1(m_row.font.family)));
        m_control = panel;
        break;
    }
    case RowKind::RomanLabel: {
        auto *label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFont(WindowFont(*this, qRound(m_row.font.height * m_scale), m_row.font.bold));
        InkWith(label, kNumeralColour);
        m_control = label;
        break;
    }
    case RowKind::PaintBox:
        m_control = new QLabel(this);
        break;
    }
    m_control->setGeometry(QRect(QPoint(0, 0), sizeHint()));
}

void RowDrawing::setNumber(int n)
{
    if (n == m_number)
        return;
    m_number = n;
    const std::u16string decimal = QString::number(n).toStdU16String();
    switch (m_row.kind) {
    case RowKind::Panel:
        static_cast<GlyphPanel *>(m_control)->setGlyphText(m_row.convert(numerals::BoxText(decimal)));
        break;
    case RowKind::RomanLabel:
        static_cast<QLabel *>(m_control)->setText(QString::fromStdU16String(m_row.convert(numerals::BoxText(decimal))));
        break;
    case RowKind::PaintBox:
        drawPicture(m_row.compose(m_number));
        break;
    }
}

void RowDrawing::setCode(char16_t code)
{
    Q_ASSERT(m_row.kind == RowKind::Panel);
    // No number is drawn now: the next one is drawn whatever it is.
    m_number = -1;
    // After the blank the converters open their text with.
    static_cast<GlyphPanel *>(m_control)->setGlyphText(numerals::GlyphText{u' ', code});
}

bool RowDrawing::DrawsSign(const RowSpec &row, const numerals::GuideSign &sign)
{
    return sign.drawnAlone || (row.kind == RowKind::Panel && !sign.codes.empty())
           || (row.kind == RowKind::PaintBox && row.composeSign);
}

void RowDrawing::setSign(const numerals::GuideSign &sign)
{
    if (sign.drawnAlone || !DrawsSign(m_row, sign)) {
        setNumber(sign.value);
        return;
    }
    m_number = -1;
    if (m_row.kind == RowKind::Panel)
        static_cast<GlyphPanel *>(m_control)->setGlyphText(sign.codes);
    else
        drawPicture(m_row.composeSign(sign.value));
}

void RowDrawing::preferRegisteredFamilies()
{
    if (m_row.kind == RowKind::Panel)
        static_cast<GlyphPanel *>(m_control)->setFromProgramData(false);
}

std::optional<int> RowDrawing::inkedReach() const
{
    if (m_row.kind == RowKind::PaintBox)
        return m_pictureReach;
    if (m_row.kind != RowKind::Panel || devicePixelRatioF() != 1)
        return std::nullopt;
    return static_cast<GlyphPanel *>(m_control)->inkedReach();
}

// Drawn as the window draws the strip, from the twice-size images when the
// row is shown larger or on a dense screen.
void RowDrawing::drawPicture(const pictures::ImageList &images)
{
    const qreal ratio = devicePixelRatioF() * m_scale > 1 ? 2 : 1;
    pictures::HeldImage holder;
    std::optional<QImage> strip = pictures::DrawStrip(ValueArea(m_row), images, holder, ratio);
    auto *label = static_cast<QLabel *>(m_control);
    m_pictureReach.reset();
    if (!strip) {
        label->clear();
        return;
    }
    // The strip's offset in its box, as the paint box places it.
    QImage placed(strip->size(), QImage::Format_RGB32);
    placed.fill(kRowColour);
    placed.setDevicePixelRatio(strip->devicePixelRatio());
    {
        QPainter painter(&placed);
        painter.drawImage(QPointF(m_row.stripOffset.x, m_row.stripOffset.y), *strip);
    }
    std::optional<QImage> scaled;
    if (devicePixelRatioF() == 1)
        scaled = ScaledToScreen(placed, m_scale, m_control->size());
    if (!scaled) {
        // Set on the image alone, so that the pixmap takes its pixels over without a copy.
        placed.setDevicePixelRatio(placed.devicePixelRatio() / m_scale);
        label->setPixmap(QPixmap::fromImage(std::move(placed)));
        return;
    }
    // Shown as it is, from the left edge on the row's ground.
    m_pictureReach = InkedReach(*scaled);
    label->setPixmap(QPixmap::fromImage(std::move(*scaled)));
}
