// SPDX-License-Identifier: GPL-3.0-or-later
// Where a picture row's strip lands in its paint box, pixel for pixel, in the
// real window driven by the probe (built next to this test).
#include "support/probe_client.h"

#include "app/widgets/image_strip.h"
#include "pictures/picture_rows.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

using namespace pictures;

namespace {

constexpr int kNumber = 12345;

class Holder final : public ImageHolder
{
public:
    void hold(const QImage &image) override { m_image = image; }
    QImage picture() const override { return m_image; }

private:
    QImage m_image;
};

// Shots of both tab sheets with kNumber in the box, or null images when the
// probe could not take them.
std::pair<QImage, QImage> SheetShots()
{
    static const std::pair<QImage, QImage> shots = [] {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.png"));
        const QString second = dir.filePath(QStringLiteral("second.png"));
        RunProbe({QJsonObject{{"type", QString::number(kNumber)}}, QJsonObject{{"shot", first}},
                  QJsonObject{{"tab", 2}}, QJsonObject{{"shot", second}}},
                 {QStringLiteral("--date"), QStringLiteral("2024-01-01")});
        return std::pair(QImage(first).convertToFormat(QImage::Format_RGB32),
                         QImage(second).convertToFormat(QImage::Format_RGB32));
    }();
    return shots;
}

bool IsWhite(QRgb pixel)
{
    return (pixel & 0xffffff) == 0xffffff;
}

// The tab sheet is white inside the frame of the page control: its top-left
// corner is the first white pixel past that frame, across and down.
QPoint SheetOrigin(const QImage &shot)
{
    const auto pastFrame = [&](QPoint from, QPoint step) {
        QPoint at = from;
        while (shot.valid(at) && IsWhite(shot.pixel(at)))
            at += step;
        while (shot.valid(at) && !IsWhite(shot.pixel(at)))
            at += step;
        return at;
    };
    return QPoint(pastFrame(QPoint(0, 300), QPoint(1, 0)).x(), pastFrame(QPoint(700, 0), QPoint(0, 1)).y());
}

} // namespace

class TestPicturePixels : public QObject
{
    Q_OBJECT

private slots:
    void stripLandsAtItsOffset_data();
    void stripLandsAtItsOffset();
};

void TestPicturePixels::stripLandsAtItsOffset_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QRect>("box");     // in the tab sheet
    QTest::addColumn<QPoint>("offset"); // of the strip in the box
    QTest::addColumn<ImageList>("images");

    // Row k of a column begins 38 * (k - 1) down; the first sheet's columns
    // begin below its full-width row, and a value area begins 120 from the
    // row's left edge (548 for the right column).
    QTest::newRow("Korean") << 1 << QRect(668, 38 + 76, 436, 38) << QPoint(8, 3) << KoreanImages(kNumber);
    QTest::newRow("Hieratic: centred on the box")
        << 2 << QRect(120, 380, 428, 38) << QPoint(8, 3) << HieraticImages(kNumber);
    QTest::newRow("Assyrian: ASS5 cut at the bottom")
        << 1 << QRect(120, 38 + 152, 428, 38) << QPoint(8, 2) << AssyrianImages(kNumber);
    QTest::newRow("Maya") << 1 << QRect(668, 38 + 152, 436, 38) << QPoint(8, 8) << MayaImages(kNumber);
}

void TestPicturePixels::stripLandsAtItsOffset()
{
    QFETCH(int, tab);
    QFETCH(QRect, box);
    QFETCH(QPoint, offset);
    QFETCH(ImageList, images);

    const auto [first, second] = SheetShots();
    const QImage &shot = tab == 1 ? first : second;
    QVERIFY2(!shot.isNull(), "the probe took no screenshot");

    Holder holder;
    const std::optional<QImage> strip = DrawStrip(box.size(), images, holder);
    QVERIFY(strip);
    QImage expected(box.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter(&expected).drawImage(offset, *strip);

    const QImage shown = shot.copy(box.translated(SheetOrigin(shot)));
    QCOMPARE(shown, expected);
}

QTEST_MAIN(TestPicturePixels)
#include "test_picture_pixels.moc"
