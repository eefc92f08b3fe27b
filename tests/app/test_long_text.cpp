// SPDX-License-Identifier: GPL-3.0-or-later
// A text as long as a paste brings, 32 767 characters of leading zeros before a
// number, in every view of it: choosing a system in the guide, typing while
// the guide is open, a row's tooltip, and the practice with an answer as
// long. Each stays far under a second (they took seconds each) and no window
// grows wider than the screen.
#include "app/guide/guide_window.h"
#include "app/practice/practice_window.h"
#include "app/window/shown_readings.h"
#include "app/window/tooltip_text.h"
#include "rows/row_table.h"
#include "support/started_window.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Generous beside the tens of milliseconds these take, where they took seconds.
#ifdef XANTIRA_SANITIZED
constexpr qint64 kLongestMs = 5000;
#else
constexpr qint64 kLongestMs = 500;
#endif
const QString kLongest = QString(32763, u'0') + QStringLiteral("1984");

template<typename Action>
qint64 MillisecondsOf(Action action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    Settle();
    return timer.elapsed();
}

int ScreenWidth(const QWidget &window)
{
    return window.screen()->availableGeometry().width();
}

} // namespace

class TestLongText : public QObject
{
    Q_OBJECT

private slots:
    void guideAndTooltips();
    void practice();
};

void TestLongText::guideAndTooltips()
{
    StartedWindow started;
    started.type(kLongest);
    Settle();
    started.window->activateWindow();
    (void)QTest::qWaitForWindowActive(started.window.get());
    QTest::keyClick(started.box(), Qt::Key_F1);
    Settle();
    auto *guide = started.window->findChild<GuideWindow *>(QStringLiteral("guideWindow"));
    QVERIFY(guide);
    for (const rows::RowSpec &row : rows::Rows()) {
        const qint64 ms = MillisecondsOf([&] { guide->open(&row); });
        QVERIFY2(ms < kLongestMs, qPrintable(QStringLiteral("%1: %2 ms").arg(row.id).arg(ms)));
        const QString tooltip = started.window->shownReadings().explanation(row);
        QVERIFY2(MillisecondsOf([&] { (void)TooltipText(tooltip, guide->font()); }) < kLongestMs, row.id);
    }
    QVERIFY(guide->width() <= ScreenWidth(*guide));
    // A key typed in the box while the guide shows the longest reading.
    guide->open(rows::FindRowById("thai"));
    started.box()->setCursorPosition(0);
    const qint64 ms = MillisecondsOf([&] { QTest::keyClick(started.box(), Qt::Key_Delete); });
    QVERIFY2(ms < kLongestMs, qPrintable(QStringLiteral("%1 ms").arg(ms)));
}

void TestLongText::practice()
{
    QTemporaryDir dir;
    PracticeWindow window(nullptr, PracticeStore(dir.filePath(QStringLiteral("progress.json"))));
    window.show();
    Settle();
    const int width = window.width();
    for (const QString &answer : {QString(300, u'7'), QString(32767, u'7')}) {
        const qint64 ms = MillisecondsOf([&] { window.answer(answer); });
        QVERIFY2(ms < kLongestMs, qPrintable(QStringLiteral("%1 ms").arg(ms)));
        QCOMPARE(window.width(), width);
        QVERIFY(window.width() <= ScreenWidth(window));
        window.next();
    }
}

QTEST_MAIN(TestLongText)
#include "test_long_text.moc"
