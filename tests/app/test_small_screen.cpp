// SPDX-License-Identifier: GPL-3.0-or-later
// The window on screens of several sizes and scales, and the guide and the
// practice it opens, also under a larger font of the desktop's controls. A
// screen is the platform's, fixed when the program starts, so each is tried
// in a run of this program of its own that reports what it finds as one
// JSON line.
#include "support/started_window.h"

#include "app/widgets/window_layout.h"
#include "app/window/input_bar.h"
#include "rows/row_table.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <iostream>

namespace {

const QString kReportOption = QStringLiteral("--report-window");
const QString kLargerFontOption = QStringLiteral("--larger-font");

QJsonArray Json(const QRect &rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QRect Rect(const QJsonValue &value)
{
    const QJsonArray rect = value.toArray();
    return QRect(rect.at(0).toInt(), rect.at(1).toInt(), rect.at(2).toInt(), rect.at(3).toInt());
}

// Where a widget lies in the window, cut to what of it the window shows.
QRect ShownPart(const QWidget *widget)
{
    const QWidget *window = widget->window();
    QRect shown(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget *outer = widget->parentWidget(); outer != window; outer = outer->parentWidget())
        shown &= QRect(outer->mapTo(window, QPoint(0, 0)), outer->size());
    return shown & window->rect();
}

// The rows that cannot be brought into view, whole or, wider than the
// sheets' view, across all of it: each is scrolled to, on its sheet.
QJsonArray RowsOutOfReach(const StartedWindow &started)
{
    auto *scroller = started.child<QScrollArea>(QStringLiteral("sheetScroller"));
    QJsonArray outOfReach;
    for (const rows::RowSpec &row : rows::Rows()) {
        started.showSheet(row.place.tab);
        QWidget *strip = started.window->valueControl(row)->parentWidget();
        QSize within = strip->size();
        if (scroller) {
            scroller->ensureWidgetVisible(strip, 0, 0);
            within = within.boundedTo(scroller->viewport()->size());
        }
        Settle();
        if (ShownPart(strip).size() != within)
            outOfReach.append(QString::fromLatin1(row.control));
    }
    return outOfReach;
}

bool InScrolledView(const QWidget *widget)
{
    for (const QWidget *outer = widget->parentWidget(); outer && !outer->isWindow(); outer = outer->parentWidget()) {
        if (const auto *scrolled = qobject_cast<const QAbstractScrollArea *>(outer->parentWidget()))
            if (scrolled->viewport() == outer)
                return true;
    }
    return false;
}

// A window the main window opens: where it lies with its frame, and its
// controls that it cuts, or whose text they cut, outside the views that scroll.
QJsonObject SecondWindow(QWidget &window)
{
    window.show();
    Settle();
    QJsonArray cut;
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&window) || widget->isWindow() || InScrolledView(widget))
            continue;
        const auto *label = qobject_cast<const QLabel *>(widget);
        const bool textCut
            = label && !label->wordWrap() && !label->text().isEmpty() && label->sizeHint().width() > label->width();
        if (ShownPart(widget).size() != widget->size() || textCut)
            cut.append(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                      : widget->objectName());
    }
    const QRect frame(window.pos(), window.size() + app::layout::kFrameAllowance);
    return {{"frame", Json(frame)}, {"cut", cut}};
}

// The child run: starts the window on the platform's screen and prints what it finds.
int ReportWindow(const QString &shot, bool largerFont)
{
    const StartedWindow started;
    if (largerFont) {
        // The desktop's font, half as large again as the window's own, which the window keeps.
        QFont larger = QApplication::font();
        larger.setPixelSize(18);
        QApplication::setFont(larger);
    }
    Tquelt &window = *started.window;
    if (!shot.isEmpty())
        window.grab().save(shot);
    const auto *bar = started.child<InputBar>(QStringLiteral("P1"));
    QJsonObject report{
        {"available", Json(window.screen()->availableGeometry())},
        {"frame", Json(window.frameGeometry())},
        {"size", Json(window.rect())},
        {"resizable", window.minimumSize() != window.maximumSize()},
        {"scrolls", started.child<QScrollArea>(QStringLiteral("sheetScroller")) != nullptr},
        {"box", Json(ShownPart(started.box()))},
        {"boxSize", Json(started.box()->rect())},
        {"buttons", QJsonArray{Json(ShownPart(bar->guideButton())), Json(ShownPart(bar->practiceButton()))}},
        {"buttonSize", Json(bar->guideButton()->rect())},
        {"rowsOutOfReach", RowsOutOfReach(started)},
    };
    QJsonObject opened;
    for (const char *action : {"guide", "practice"}) {
        started.child<QAction>(QString::fromLatin1(action))->trigger();
        QWidget *shown = QApplication::activeWindow() != &window ? QApplication::activeWindow() : nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top != &window && top->isVisible() && top->objectName().startsWith(QString::fromLatin1(action)))
                shown = top;
        }
        opened.insert(QString::fromLatin1(action), shown ? SecondWindow(*shown) : QJsonObject());
    }
    report.insert("opened", opened);
    std::cout << QJsonDocument(report).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    return 0;
}

} // namespace

class TestSmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void fitsTheScreen_data();
    void fitsTheScreen();
};

void TestSmallScreen::fitsTheScreen_data()
{
    QTest::addColumn<QSize>("screen"); // in device pixels
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("fullSize");
    QTest::addColumn<bool>("largerFont"); // of the desktop's controls

    QTest::newRow("1920 × 1080 at 100 %: as ever") << QSize(1920, 1080) << 1.0 << true << false;
    QTest::newRow("1366 × 768 at 125 %") << QSize(1366, 768) << 1.25 << false << false;
    QTest::newRow("1024 × 600 at 100 %") << QSize(1024, 600) << 1.0 << false << false;
    QTest::newRow("1400 × 900 at 200 %") << QSize(1400, 900) << 2.0 << false << false;
    QTest::newRow("1366 × 768, a larger font") << QSize(1366, 768) << 1.0 << true << true;
}

void TestSmallScreen::fitsTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QFETCH(bool, fullSize);
    QFETCH(bool, largerFont);

    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(
        QJsonDocument(
            QJsonObject{
                {"screens",
                 QJsonArray{QJsonObject{
                     {"name", "screen"}, {"x", 0}, {"y", 0}, {"width", screen.width()}, {"height", screen.height()}}}}})
            .toJson());
    config.close();

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config.fileName());
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    run.setProcessEnvironment(environment);
    QStringList arguments{kReportOption};
    if (largerFont)
        arguments.append(kLargerFontOption);
    run.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), 0);
    const QJsonObject report = QJsonDocument::fromJson(run.readAllStandardOutput()).object();
    QVERIFY2(!report.isEmpty(), run.readAllStandardError().constData());

    // On the screen, title bar included, and placed on it where the screen has room.
    const QRect available = Rect(report.value("available"));
    QCOMPARE(available.size(), (QSizeF(screen) / scale).toSize());
    QVERIFY2(available.contains(Rect(report.value("frame"))), qPrintable(QJsonDocument(report).toJson()));
    QCOMPARE(report.value("resizable").toBool(), !fullSize);
    QCOMPARE(report.value("scrolls").toBool(), !fullSize);
    if (fullSize)
        QCOMPARE(Rect(report.value("size")), QRect(0, 0, 1112, 656));

    // The box and the buttons whole, and every row whole once scrolled to.
    QCOMPARE(Rect(report.value("box")).size(), Rect(report.value("boxSize")).size());
    for (const QJsonValue &button : report.value("buttons").toArray())
        QCOMPARE(Rect(button).size(), Rect(report.value("buttonSize")).size());
    QCOMPARE(report.value("rowsOutOfReach").toArray(), QJsonArray());

    // The guide and the practice on the screen too, every control whole.
    for (const QString &opened : {QStringLiteral("guide"), QStringLiteral("practice")}) {
        const QJsonObject shown = report.value("opened").toObject().value(opened).toObject();
        QVERIFY2(!shown.isEmpty(), qPrintable(opened));
        QVERIFY2(available.contains(Rect(shown.value("frame"))),
                 qPrintable(opened + QJsonDocument(shown).toJson(QJsonDocument::Compact)));
        QVERIFY2(shown.value("cut").toArray().isEmpty(),
                 qPrintable(opened + QJsonDocument(shown).toJson(QJsonDocument::Compact)));
    }
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.contains(kReportOption))
        return ReportWindow(arguments.size() > 2 && !arguments.last().startsWith(u"--") ? arguments.last() : QString(),
                            arguments.contains(kLargerFontOption));
    TestSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_small_screen.moc"
