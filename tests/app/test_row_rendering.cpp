// SPDX-License-Identifier: GPL-3.0-or-later
// What the value panels put on screen: every glyph code of the numeral fonts
// draws ink, and each text row shows the digits 0 to 9 as ten different
// pictures.

#include "support/started_window.h"

#include "app/widgets/glyph_panel.h"
#include "resources/numeral_fonts.h"
#include "rows/row_table.h"

#include <QFontDatabase>
#include <QImage>
#include <QSet>
#include <QTest>

namespace {

bool HasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}

QImage Render(GlyphPanel &panel, numerals::GlyphText text)
{
    panel.setGlyphText(std::move(text));
    return panel.grab().toImage();
}

} // namespace

class TestRowRendering : public QObject
{
    Q_OBJECT

private slots:
    void everyCodeDrawsInk_data();
    void everyCodeDrawsInk();
    void digitsLookDifferent_data();
    void digitsLookDifferent();
    void morseDotAndDash();
    void longTextIsCut();
    void programDataDrawsAsTheRegisteredFamily();
    void rowsStayRightWhenTheFamiliesAreMissing();
};

void TestRowRendering::everyCodeDrawsInk_data()
{
    QTest::addColumn<QString>("panel");
    QTest::newRow("Selko08") << "P62";
    QTest::newRow("Selko08b") << "P27";
    QTest::newRow("Selko08c") << "P18";
    QTest::newRow("Selko08d") << "P53";
}

void TestRowRendering::everyCodeDrawsInk()
{
    QFETCH(QString, panel);
    StartedWindow started;
    auto *glyphs = started.control<GlyphPanel>(panel);
    for (int code = 33; code <= 255; ++code) {
        if (code >= 127 && code < 160)
            continue;
        // The mark below (194) draws left of its pen, so it goes behind a sign.
        const numerals::GlyphText text
            = code == 194 ? u"\u00A0\u00A0\u00A0\u00C2" : numerals::GlyphText(1, char16_t(code));
        QVERIFY2(HasInk(Render(*glyphs, text)), qPrintable(QStringLiteral("code %1 shows nothing").arg(code)));
    }
}

void TestRowRendering::digitsLookDifferent_data()
{
    QTest::addColumn<QString>("control");
    for (const rows::RowSpec &row : rows::Rows()) {
        if (row.kind == rows::RowKind::Panel)
            QTest::newRow(row.control) << QString::fromLatin1(row.control);
    }
}

void TestRowRendering::digitsLookDifferent()
{
    QFETCH(QString, control);
    StartedWindow started;
    const rows::RowSpec *row = rows::FindRow(control.toStdString());
    auto *panel = started.control<GlyphPanel>(control);
    QSet<QByteArray> pictures;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
        QImage picture = Render(*panel, row->convert(std::u16string(1, digit)));
        QVERIFY2(digit == u'0' || HasInk(picture), qPrintable(QStringLiteral("%1 shows nothing").arg(QChar(digit))));
        pictures.insert(QByteArray(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes()));
    }
    QCOMPARE(pictures.size(), 10);
}

void TestRowRendering::morseDotAndDash()
{
    StartedWindow started;
    auto *morse = started.control<GlyphPanel>(QStringLiteral("P15"));
    const QImage dot = Render(*morse, u"\u00B7");
    const QImage dash = Render(*morse, u"-");
    QVERIFY(HasInk(dot));
    QVERIFY(HasInk(dash));
    QVERIFY(dot != dash);
}

void TestRowRendering::longTextIsCut()
{
    StartedWindow started;
    auto *arabic = started.control<GlyphPanel>(QStringLiteral("P6"));
    const numerals::GlyphText digits(1'000'000, u';');
    QVERIFY(HasInk(Render(*arabic, digits)));
}

// Share of pixels whose grey differs by more than a quarter of the range.
double DifferingShare(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64;
    }
    return double(differing) / (a.width() * a.height());
}

// The same picture of a row. The font engine makes the bold faces by growing
// the outlines, the panel from the program's data by drawing the regular
// face again: the antialiased edges of their thin strokes may differ, nothing else.
bool LooksAlike(const rows::RowSpec &row, const QImage &a, const QImage &b)
{
    const double allowed = row.font.bold ? 0.08 : 0.0;
    return a.size() == b.size() && DifferingShare(a, b) <= allowed;
}

// The rows drawn in the program's numeral families, with their pictures now.
QList<std::pair<const rows::RowSpec *, QImage>> NumeralPanels(const StartedWindow &started)
{
    QList<std::pair<const rows::RowSpec *, QImage>> panels;
    for (const rows::RowSpec &row : rows::Rows()) {
        if (row.kind == rows::RowKind::Panel && resources::IsEmbeddedFamily(QString::fromLatin1(row.font.family)))
            panels.append({&row, started.control(QString::fromLatin1(row.control))->grab().toImage()});
    }
    return panels;
}

void TestRowRendering::programDataDrawsAsTheRegisteredFamily()
{
    StartedWindow started;
    started.type(QStringLiteral("24686"));
    for (const auto &[row, fromData] : NumeralPanels(started)) {
        auto *panel = started.control<GlyphPanel>(QString::fromLatin1(row->control));
        panel->setFromProgramData(false);
        const QImage byName = panel->grab().toImage();
        panel->setFromProgramData(true);
        QVERIFY2(LooksAlike(*row, fromData, byName), row->control);
    }
}

void TestRowRendering::rowsStayRightWhenTheFamiliesAreMissing()
{
    StartedWindow started;
    started.type(QStringLiteral("24686"));
    const auto registered = NumeralPanels(started);

    // As where the platform refuses application fonts: the families are not there by name.
    QFontDatabase::removeAllApplicationFonts();
    for (const auto &[row, expected] : registered)
        QVERIFY2(LooksAlike(*row, started.control(QString::fromLatin1(row->control))->grab().toImage(), expected),
                 row->control);
}

QTEST_MAIN(TestRowRendering)
#include "test_row_rendering.moc"
