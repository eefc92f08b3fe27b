// SPDX-License-Identifier: GPL-3.0-or-later
// Laid glyphs drawn, large ones one by one, and their ink measured by
// drawing only those that reach farthest: the pixels of their runs drawn
// at once and as far right, for every sign of the tables and numbers across
// the range, in each row in a numeral font, drawn as large as the glyph
// cache keeps and larger.

#include "support/started_window.h"

#include "app/widgets/glyph_panel.h"
#include "app/widgets/laid_glyphs.h"
#include "app/widgets/row_drawing.h"
#include "numerals/system_guide.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// The scales the guide and the practice draw rows at.
constexpr qreal kScales[] = {1.5, 1.8};

// What the row draws: each sign of its table it draws alone, then numbers.
template<typename Check>
void ForEachDrawn(RowDrawing &drawing, Check check)
{
    const rows::RowSpec &row = drawing.row();
    for (const numerals::GuideSign &sign : numerals::SignsOfSystem(row.id, row.convert)) {
        if (!RowDrawing::DrawsSign(row, sign))
            continue;
        drawing.setSign(sign);
        check(QString::fromStdString(sign.text));
    }
    for (int n = 0; n <= 79999; n += 3331) {
        drawing.setNumber(n);
        check(QString::number(n));
    }
    drawing.setNumber(79999);
    check(QStringLiteral("79999"));
}

} // namespace

class TestLaidGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void asTheirRunsDrawThem_data();
    void asTheirRunsDrawThem();

private:
    std::unique_ptr<StartedWindow> m_started; // the fonts as the program finds them
};

void TestLaidGlyphs::initTestCase()
{
    m_started = std::make_unique<StartedWindow>();
}

void TestLaidGlyphs::asTheirRunsDrawThem_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<qreal>("scale");
    for (const rows::RowSpec &row : rows::Rows()) {
        for (const qreal scale : kScales) {
            if (row.kind == rows::RowKind::Panel)
                QTest::addRow("%s ×%.1f", row.id, scale) << QString::fromLatin1(row.id) << scale;
        }
    }
}

// The glyphs drawn ink what the painter draws for their runs, wherever the
// drawing is placed in a window, and as far right as the measure says.
void TestLaidGlyphs::asTheirRunsDrawThem()
{
    QFETCH(QString, id);
    QFETCH(qreal, scale);
    RowDrawing drawing(*rows::FindRowById(id.toStdString()), scale);
    auto *panel = drawing.findChild<GlyphPanel *>();
    QVERIFY(panel);
    int measured = 0;
    ForEachDrawn(drawing, [&](const QString &what) {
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
        if (const std::optional<int> reach = FilledReach(laid, panel->size())) {
            ++measured;
            QVERIFY2(*reach == InkedReach(panel->grab().toImage()), qPrintable(what));
        }
    });
    // Else this row would show nothing of the measure.
    QVERIFY(measured > 0);
}

QTEST_MAIN(TestLaidGlyphs)
#include "test_laid_glyphs.moc"
