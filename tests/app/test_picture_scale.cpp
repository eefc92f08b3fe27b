// SPDX-License-Identifier: GPL-3.0-or-later
// The picture rows on a screen of two device pixels to a logical pixel: each
// image is the one drawn at twice the size, at the same logical place.
#include "support/started_window.h"

#include "app/widgets/paint_box.h"
#include "pictures/picture_rows.h"
#include "rows/row_table.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

using pictures::ImageList;

namespace {

constexpr int kNumber = 12345;
constexpr int kRatio = 2;

// What the box must show, put together pixel by pixel from the twice-size
// files: the strip the size of the box, every image copied opaque at twice its
// logical place, and the strip at twice the row's offset.
QImage Expected(const rows::RowSpec &row, QSize box, const ImageList &images)
{
    QImage strip(box * kRatio, QImage::Format_RGB32);
    strip.fill(Qt::white);
    for (const pictures::PlacedImage &image : images) {
        const QImage picture(QStringLiteral(":/images/2x/%1.gif").arg(QString::fromStdString(image.name)));
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QPoint at(kRatio * image.x + x, kRatio * image.y + y);
                if (strip.valid(at))
                    strip.setPixel(at, picture.pixel(x, y));
            }
        }
    }
    QImage shown(box * kRatio, QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter(&shown).drawImage(QPoint(row.stripOffset.x, row.stripOffset.y) * kRatio, strip);
    shown.setDevicePixelRatio(kRatio);
    return shown;
}

} // namespace

class TestPictureScale : public QObject
{
    Q_OBJECT

private slots:
    void sharpAtTheSameLogicalPlaces_data();
    void sharpAtTheSameLogicalPlaces();
};

void TestPictureScale::sharpAtTheSameLogicalPlaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<ImageList>("images"); // in logical pixels, as at a ratio of 1

    QTest::newRow("Korean") << "PB2" << pictures::KoreanImages(kNumber);
    QTest::newRow("Hieratic") << "PB1" << pictures::HieraticImages(kNumber);
    QTest::newRow("Assyrian: ASS5 cut at the bottom") << "PB9" << pictures::AssyrianImages(kNumber);
    QTest::newRow("Maya") << "PB7" << pictures::MayaImages(kNumber);
}

void TestPictureScale::sharpAtTheSameLogicalPlaces()
{
    QFETCH(QString, control);
    QFETCH(ImageList, images);

    StartedWindow started;
    started.type(QString::number(kNumber));
    // The holder takes the logical size of the image last loaded: the refresh ends with the Maya row.
    const QString lastLoaded = QString::fromStdString(pictures::MayaImages(kNumber).back().name);
    QCOMPARE(started.child(QStringLiteral("zI2"))->size(),
             QImage(QStringLiteral(":/images/%1.gif").arg(lastLoaded)).size());

    auto *box = started.control<PaintBox>(control);
    QCOMPARE(box->devicePixelRatioF(), qreal(kRatio));

    // Drawn as the platform repaints the box, on whichever sheet it is.
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(box->shownImages(), std::optional(images));
    QCOMPARE(shown.size(), box->size() * kRatio);
    QCOMPARE(shown, Expected(*rows::FindRow(qPrintable(control)), box->size(), images));
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", QByteArray::number(kRatio));
    QApplication application(argc, argv);
    TestPictureScale test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_picture_scale.moc"
