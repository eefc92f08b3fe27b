// SPDX-License-Identifier: GPL-3.0-or-later
// The generated table of image sizes, which the picture rows are laid out
// from without Qt, against the images the program carries.
#include "pictures/numeral_image_sizes.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QTest>

using pictures::NumeralImageSize;

class TestImageSizes : public QObject
{
    Q_OBJECT

private slots:
    void tableHoldsEveryImageAtItsSize();
};

void TestImageSizes::tableHoldsEveryImageAtItsSize()
{
    QMap<QString, QSize> carried;
    for (QDirIterator files(QStringLiteral(":/images"), QDir::Files); files.hasNext();) {
        const QString path = files.next();
        carried.insert(QFileInfo(path).completeBaseName().toUpper(), QImageReader(path, "gif").size());
    }
    QMap<QString, QSize> table;
    for (const NumeralImageSize &image : pictures::NumeralImageSizes())
        table.insert(QString::fromLatin1(image.name.data(), qsizetype(image.name.size())),
                     QSize(image.width, image.height));
    QVERIFY(!carried.isEmpty());
    // After the images change, tools/images/make_image_sizes.py writes the table anew.
    QCOMPARE(table, carried);
    // Looked up by halving: sorted by name.
    QVERIFY(std::ranges::is_sorted(pictures::NumeralImageSizes(), {}, &NumeralImageSize::name));
}

QTEST_GUILESS_MAIN(TestImageSizes)
#include "test_image_sizes.moc"
