// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/image_strip.h"
#include "pictures/numeral_images.h"

#include <QImageReader>
#include <QTest>

using namespace pictures;

namespace {

class Holder final : public ImageHolder
{
public:
    void hold(const QImage &image) override
    {
        held = image;
        ++loads;
    }
    QImage picture() const override { return held; }

    QImage held;
    int loads = 0;
};

QImage Loaded(std::string_view name)
{
    Holder holder;
    return LoadGifResource(holder, name) ? holder.held : QImage();
}

} // namespace

class TestImageStrip : public QObject
{
    Q_OBJECT

private slots:
    void gifDecoderIsThere();
    void namesIgnoreCase_data();
    void namesIgnoreCase();
    void unknownNameLeavesTheHolder();
    void stripCopiesEachImageWhereListed();
    void unknownImageDrawsNoStrip();
};

void TestImageStrip::gifDecoderIsThere()
{
    QVERIFY(QImageReader::supportedImageFormats().contains("gif"));
}

void TestImageStrip::namesIgnoreCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");

    QTest::newRow("ma10") << "ma10" << QSize(10, 23);
    QTest::newRow("ass10") << "ass10" << QSize(13, 37);
    QTest::newRow("h10000") << "h10000" << QSize(31, 29);
    QTest::newRow("korea12") << "korea12" << QSize(26, 26);
    QTest::newRow("mixed case") << "Ma0" << QSize(18, 12);
}

void TestImageStrip::namesIgnoreCase()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QCOMPARE(Loaded(name.toStdString()).size(), size);
    const std::optional<NumeralImage> image = FindNumeralImage(name.toStdString());
    QVERIFY(image);
    QCOMPARE(QSize(image->width, image->height), size);
    QCOMPARE(QString::fromStdString(image->name), name.toUpper());
}

void TestImageStrip::unknownNameLeavesTheHolder()
{
    Holder holder;
    QVERIFY(LoadGifResource(holder, "ma1"));
    for (std::string_view name : {"ma11", "korea", "", "h0"})
        QVERIFY2(!LoadGifResource(holder, name), name.data());
    QCOMPARE(holder.loads, 1);
    QCOMPARE(holder.held.size(), QSize(5, 5));
    QVERIFY(!FindNumeralImage("ma11"));
}

void TestImageStrip::stripCopiesEachImageWhereListed()
{
    const QSize box(428, 38);
    const ImageList images{{"H1000", 1, 4}, {"H900", 23, 9}, {"H4", 67, 16}};
    Holder holder;
    const std::optional<QImage> strip = DrawStrip(box, images, holder);
    QVERIFY(strip);
    QCOMPARE(strip->size(), box);

    QImage expected(box, QImage::Format_RGB32);
    expected.fill(Qt::white);
    for (const PlacedImage &image : images) {
        const QImage picture = Loaded(image.name);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                expected.setPixel(image.x + x, image.y + y, picture.pixel(x, y));
        }
    }
    QCOMPARE(strip->convertToFormat(QImage::Format_RGB32), expected);
}

void TestImageStrip::unknownImageDrawsNoStrip()
{
    Holder holder;
    QVERIFY(!DrawStrip(QSize(436, 38), {{"MA1", 1, 0}, {"ma11", 6, 0}, {"MA2", 20, 0}}, holder));
    QCOMPARE(holder.loads, 1); // the composition ends at the name not found
}

QTEST_GUILESS_MAIN(TestImageStrip)
#include "test_image_strip.moc"
