// SPDX-License-Identifier: GPL-3.0-or-later
// A picture row drawn larger, as the guide and the practice draw it: pixel
// for pixel what a label shows that is given the whole strip at twice the
// size and scales it to the screen itself, and as far right, for every sign
// of the tables and numbers across the range.

#include "support/started_window.h"

#include "app/widgets/image_strip.h"
#include "app/widgets/row_drawing.h"
#include "app/widgets/window_fonts.h"
#include "app/widgets/window_layout.h"
#include "numerals/system_guide.h"

#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {

// The scales the guide and the practice draw rows at.
constexpr qreal kScales[] = {1.5, 1.8};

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

class TestPictureDrawing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void asALabelScalesTheStrip_data();
    void asALabelScalesTheStrip();

private:
    std::unique_ptr<StartedWindow> m_started; // the pictures as the program loads them
};

void TestPictureDrawing::initTestCase()
{
    m_started = std::make_unique<StartedWindow>();
}

void TestPictureDrawing::asALabelScalesTheStrip_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<qreal>("scale");
    for (const rows::RowSpec &row : rows::Rows()) {
        for (const qreal scale : kScales) {
            if (row.kind == rows::RowKind::PaintBox)
                QTest::addRow("%s ×%.1f", row.id, scale) << QString::fromLatin1(row.id) << scale;
        }
    }
}

void TestPictureDrawing::asALabelScalesTheStrip()
{
    QFETCH(QString, id);
    QFETCH(qreal, scale);
    const rows::RowSpec &row = *rows::FindRowById(id.toStdString());
    RowDrawing drawing(row, scale);
    drawing.setFixedSize(drawing.sizeHint());
    int measured = 0;
    const auto compare = [&](const pictures::ImageList &images, const QString &what) {
        const QImage drawn = drawing.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(drawn == ScaledByALabel(row, scale, images), qPrintable(what));
        // How far it inks, as the guide fits it, where that is known without drawing it.
        if (const std::optional<int> reach = drawing.inkedReach()) {
            ++measured;
            QVERIFY2(*reach == InkedReach(drawn), qPrintable(what));
        }
    };
    for (const numerals::GuideSign &sign : numerals::SignsOfSystem(row.id, row.convert)) {
        if (!RowDrawing::DrawsSign(row, sign) || sign.drawnAlone)
            continue;
        drawing.setSign(sign);
        compare(row.composeSign(sign.value), QString::fromStdString(sign.text));
    }
    for (int n = 0; n <= 79999; n += 3331) {
        drawing.setNumber(n);
        compare(row.compose(n), QString::number(n));
    }
    QVERIFY(measured > 0);
}

QTEST_MAIN(TestPictureDrawing)
#include "test_picture_drawing.moc"
