// SPDX-License-Identifier: GPL-3.0-or-later
// The window under a dark desktop palette and under each widget style: it
// looks as it does under the default palette, and its texts stand out from
// their grounds; so do the texts of the guide and the practice it opens.
#include "support/expected.h"
#include "support/started_window.h"

#include "app/practice/practice_window.h"
#include "app/widgets/window_layout.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace app::layout;

namespace {

// A dark desktop palette, as dark themes set it.
QPalette DarkPalette()
{
    QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, QColor(25, 25, 25));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

// The window with 80000 in the box, so that the range message shows, drawn
// under the given style and application palette.
QImage Drawn(const QString &style, const QPalette &palette)
{
    QApplication::setStyle(QStyleFactory::create(style));
    QApplication::setPalette(palette);
    StartedWindow started;
    started.type(QStringLiteral("80000"));
    Settle();
    return started.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The commonest colour of the area, and the colour furthest from it in lightness.
std::pair<QColor, QColor> GroundAndInk(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    const QRgb ground = std::ranges::max(counts.keys(), {}, [&](QRgb colour) { return counts[colour]; });
    const QRgb ink
        = std::ranges::max(counts.keys(), {}, [&](QRgb colour) { return std::abs(qGray(colour) - qGray(ground)); });
    return {QColor(ground), QColor(ink)};
}

// The contrast of two colours as the accessibility guidelines measure it, 1 to 21.
double Contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
    };
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The colour a widget's text stands on: that of the nearest widget that fills its ground.
QColor GroundOf(const QWidget &widget)
{
    for (const QWidget *outer = &widget; outer; outer = outer->parentWidget()) {
        if (outer->autoFillBackground() || outer->isWindow())
            return outer->palette().color(QPalette::Window);
    }
    return {};
}

} // namespace

class TestWindowColours : public QObject
{
    Q_OBJECT

private slots:
    void sameUnderADarkPalette_data();
    void sameUnderADarkPalette();
    void inkStandsOut_data();
    void inkStandsOut();
    void openedWindowsReadable_data();
    void openedWindowsReadable();
};

void TestWindowColours::sameUnderADarkPalette_data()
{
    QTest::addColumn<QString>("style");
    for (const QString &style : QStyleFactory::keys())
        QTest::newRow(qPrintable(style)) << style;
}

void TestWindowColours::sameUnderADarkPalette()
{
    QFETCH(QString, style);
    const QImage light = Drawn(style, QApplication::style()->standardPalette());
    const QImage dark = Drawn(style, DarkPalette());
    QCOMPARE(dark, light);
}

void TestWindowColours::inkStandsOut_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("ground");

    for (const QString &style : QStyleFactory::keys()) {
        const auto row
            = [&](const char *what) -> QTestData & { return QTest::addRow("%s, %s", qPrintable(style), what); };
        row("Roman numeral") << style << "l2" << kRowColour;
        row("caption") << style << "tp27" << kRowColour;
        row("Число") << style << "l1" << kBarColour;
        row("range message") << style << "l3" << kBarColour;
        row("input box") << style << "ze1" << kInputGroundColour;
        // Styles shade buttons and tabs from their colours: only the contrast is checked.
        row("spin button") << style << "SpinButton1" << QColor();
        row("tab captions") << style << "" << QColor();
    }
}

void TestWindowColours::inkStandsOut()
{
    QFETCH(QString, style);
    QFETCH(QString, control);
    QFETCH(QColor, ground);

    QApplication::setStyle(QStyleFactory::create(style));
    QApplication::setPalette(DarkPalette());
    StartedWindow started;
    started.type(QStringLiteral("80000"));
    Settle();
    QCOMPARE(started.message(), kRangeMessage);
    const QWidget *widget
        = control.isEmpty() ? started.child<QTabWidget>(QStringLiteral("PG1"))->tabBar() : started.child(control);
    QVERIFY(widget);
    const QImage image = started.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto [shownGround, ink]
        = GroundAndInk(image, QRect(widget->mapTo(started.window.get(), QPoint(0, 0)), widget->size()));
    if (ground.isValid())
        QCOMPARE(shownGround, ground);
    QVERIFY2(std::abs(qGray(ink.rgb()) - qGray(shownGround.rgb())) >= 128,
             qPrintable(QStringLiteral("ink %1 on %2").arg(ink.name(), shownGround.name())));
}

void TestWindowColours::openedWindowsReadable_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("guide") << "guide";
    QTest::newRow("practice") << "practice";
}

// Every text of the window, headings and hints and the quiet grey too, at
// 4.5 to 1 or more against its ground under a dark desktop palette.
void TestWindowColours::openedWindowsReadable()
{
    QFETCH(QString, action);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DarkPalette());
    StartedWindow started;
    started.child<QAction>(action)->trigger();
    Settle();
    QWidget *opened = QApplication::activeWindow();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top != started.window.get() && top->isVisible() && top->objectName().startsWith(action))
            opened = top;
    }
    QVERIFY(opened && opened != started.window.get());
    // The verdict shows in its colour.
    if (auto *practice = qobject_cast<PracticeWindow *>(opened))
        practice->answer(QStringLiteral("0"));
    int checked = 0;
    for (const QLabel *label : opened->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(opened))
            continue;
        const QPalette::ColorGroup group = label->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QColor ink = label->palette().color(group, QPalette::WindowText);
        const QColor ground = GroundOf(*label);
        QVERIFY2(Contrast(ink, ground) >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3 (%4)")
                                                              .arg(label->text().left(40), ink.name(), ground.name())
                                                              .arg(Contrast(ink, ground))));
        ++checked;
    }
    QVERIFY(checked > 3);
}

QTEST_MAIN(TestWindowColours)
#include "test_window_colours.moc"
