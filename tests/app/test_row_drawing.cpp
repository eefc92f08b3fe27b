// SPDX-License-Identifier: GPL-3.0-or-later
// A row drawn larger, as the guide and the practice draw it, for every sign
// of its table and numbers across the range. A text row, its large glyphs
// filled one by one or copied from their first fill: the pixels of its
// glyph runs filled at once, wherever the drawing is placed in a window. A
// picture row, scaled once as far as it inks: what a label shows that is
// given the whole strip at twice the size and scales it itself. Both as far right as their measure of their
// ink says, which draws them no second time.

#include "support/started_window.h"

#include "app/widgets/glyph_panel.h"
#include "app/widgets/image_strip.h"
#include "app/widgets/laid_glyphs.h"
#include "app/widgets/row_drawing.h"
#include "app/widgets/window_fonts.h"
#include "app/widgets/window_layout.h"
#include "numerals/system_guide.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

using rows::RowKind;

namespace {

// The scales the guide and the practice draw rows at.
constexpr qreal kScales[] = {1.5, 1.8};

void AddRows(RowKind kind)
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<qreal>("scale");
    for (const rows::RowSpec &row : rows::Rows()) {
        for (const qreal scale : kScales) {
            if (row.kind == kind)
                QTest::addRow("%s ×%.1f", row.id, scale) << QString::fromLatin1(row.id) << scale;
        }
    }
}

// What the row draws: each sign of its table it draws alone, then numbers;
// check is told what it is, and for a picture row its images.
template<typename Check>
void ForEachDrawn(RowDrawing &drawing, Check check)
{
    const rows::RowSpec &row = drawing.row();
    const auto images = [&](bool alone, int value) {
        if (row.kind != RowKind::PaintBox)
            return pictures::ImageList();
        return alone ? row.composeSign(value) : row.compose(value);
    };
    for (const numerals::GuideSign &sign : numerals::SignsOfSystem(row.id, row.convert)) {
        if (!RowDrawing::DrawsSign(row, sign))
            continue;
        drawing.setSign(sign);
        check(QString::fromStdString(sign.text), images(!sign.drawnAlone, sign.value));
    }
    for (int n = 0; n <= 79999; n += 3331) {
        drawing.setNumber(n);
        check(QString::number(n), images(false, n));
    }
    drawing.setNumber(79999);
    check(QStringLiteral("79999"), images(false, 79999));
}

// The row's strip at twice the size in a label that scales it, on the rows' ground.
QImage ScaledByALabel(const rows::RowSpec &row, qreal scale, const pictures::ImageList &images)
{
    QWidget ground;
    FillWith(&ground, app::layout::kRowColour);
    const QSize shown = (QSizeF(RowDrawing::ValueArea(row)) * scale).toSize();
    ground.resize(shown);
    auto *label = new QLabel(&ground);
    label->setGeometry(QRect(QPoint(0, 0), shown));
    pictures::HeldImage holder;
    if (const std::optional<QImage> strip = pictures::DrawStrip(RowDrawing::ValueArea(row), images, holder, 2)) {
        QImage placed(strip->size(), QImage::Format_RGB32);
        placed.fill(app::layout::kRowColour);
        placed.setDevicePixelRatio(strip->devicePixelRatio());
        QPainter(&placed).drawImage(QPointF(row.stripOffset.x, row.stripOffset.y), *strip);
        QPixmap pixmap = QPixmap::fromImage(placed);
        pixmap.setDevicePixelRatio(placed.devicePixelRatio() / scale);
        label->setPixmap(pixmap);
    }
    return ground.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestRowDrawing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textAsItsRunsDrawIt_data();
    void textAsItsRunsDrawIt();
    void pictureAsALabelScalesIt_data();
    void pictureAsALabelScalesIt();

private:
    std::unique_ptr<StartedWindow> m_started; // the fonts and pictures as the program finds them
};

void TestRowDrawing::initTestCase()
{
    m_started = std::make_unique<StartedWindow>();
}

void TestRowDrawing::textAsItsRunsDrawIt_data()
{
    AddRows(RowKind::Panel);
}

void TestRowDrawing::textAsItsRunsDrawIt()
{
    QFETCH(QString, id);
    QFETCH(qreal, scale);
    RowDrawing drawing(*rows::FindRowById(id.toStdString()), scale);
    auto *panel = drawing.findChild<GlyphPanel *>();
    QVERIFY(panel);
    int measured = 0;
    ForEachDrawn(drawing, [&](const QString &what, const pictures::ImageList &) {
        const LaidGlyphs laid = panel->laidGlyphs();
        for (const QPoint at : {QPoint(0, 0), QPoint(517, 311)}) {
            const auto drawnBy = [&](auto draw) {
                QImage image(panel->size() + QSize(at.x(), at.y()), QImage::Format_RGB32);
                image.fill(laid.ground);
                QPainter painter(&image);
                painter.translate(at);
                painter.setPen(laid.ink);
                draw(painter);
                return image;
            };
            const QImage runs = drawnBy([&](QPainter &painter) {
                for (const QGlyphRun &run : laid.runs) {
                    for (const QPointF &offset : laid.offsets)
                        painter.drawGlyphRun(offset, run);
                }
            });
            QVERIFY2(drawnBy([&](QPainter &painter) { DrawGlyphRuns(painter, laid); }) == runs, qPrintable(what));
        }
        if (const std::optional<int> reach = drawing.inkedReach()) {
            ++measured;
            QVERIFY2(*reach == InkedReach(drawing.grab().toImage()), qPrintable(what));
        }
    });
    // Else this row would show nothing of the measure.
    QVERIFY(measured > 0);
}

void TestRowDrawing::pictureAsALabelScalesIt_data()
{
    AddRows(RowKind::PaintBox);
}

void TestRowDrawing::pictureAsALabelScalesIt()
{
    QFETCH(QString, id);
    QFETCH(qreal, scale);
    const rows::RowSpec &row = *rows::FindRowById(id.toStdString());
    RowDrawing drawing(row, scale);
    drawing.setFixedSize(drawing.sizeHint());
    int measured = 0;
    ForEachDrawn(drawing, [&](const QString &what, const pictures::ImageList &images) {
        const QImage drawn = drawing.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(drawn == ScaledByALabel(row, scale, images), qPrintable(what));
        if (const std::optional<int> reach = drawing.inkedReach()) {
            ++measured;
            QVERIFY2(*reach == InkedReach(drawn), qPrintable(what));
        }
    });
    QVERIFY(measured > 0);
}

QTEST_MAIN(TestRowDrawing)
#include "test_row_drawing.moc"
