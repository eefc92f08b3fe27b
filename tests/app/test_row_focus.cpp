// SPDX-License-Identifier: GPL-3.0-or-later
// The rows reached by the keyboard: Tab from the box into the sheet in front,
// the keys that walk its rows in the order of the screen, the sheet keys
// taking the focus along, Esc and Tab back to the box; Ctrl+C copies the
// focused row, and the focus frame shows only while a row has the focus.
#include "app/window/shown_readings.h"
#include "support/started_window.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QTest>

namespace {

// The row strip that has the focus, by the name of its value control.
QString FocusedRow()
{
    const QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("<none>");
    for (const rows::RowSpec &row : rows::Rows()) {
        if (focus->objectName() == QLatin1String(row.place.rowPanel))
            return QString::fromLatin1(row.control);
    }
    return focus->objectName();
}

void Press(const QKeySequence &keys)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, keys[0].key(), keys[0].keyboardModifiers());
    Settle();
}

} // namespace

class TestRowFocus : public QObject
{
    Q_OBJECT

private slots:
    void keysWalkTheRows_data();
    void keysWalkTheRows();
    void copiesTheFocusedRow();
    void frameOnlyWithFocus();
};

void TestRowFocus::keysWalkTheRows_data()
{
    QTest::addColumn<QList<QKeySequence>>("keys");
    QTest::addColumn<QString>("focused"); // the value control of the row, or the box "ze1"
    using K = QKeySequence;
    QTest::newRow("Tab: the first row") << QList<K>{K(Qt::Key_Tab)} << "P37";
    QTest::newRow("Shift+Tab: the last row") << QList<K>{K(Qt::SHIFT | Qt::Key_Backtab)} << "P70";
    QTest::newRow("down the full-width row into the left column")
        << QList<K>{K(Qt::Key_Tab), K(Qt::Key_Down), K(Qt::Key_Down)} << "P36";
    QTest::newRow("up at the top stays") << QList<K>{K(Qt::Key_Tab), K(Qt::Key_Up)} << "P37";
    QTest::newRow("End, then Home") << QList<K>{K(Qt::Key_Tab), K(Qt::Key_End), K(Qt::Key_Home)} << "P37";
    QTest::newRow("Page Down: the top of the next column")
        << QList<K>{K(Qt::Key_Tab), K(Qt::Key_Down), K(Qt::Key_PageDown)} << "P64";
    QTest::newRow("Page Up: the top of this column, then the one before")
        << QList<K>{K(Qt::Key_Tab),  K(Qt::Key_Down),   K(Qt::Key_PageDown),
                    K(Qt::Key_Down), K(Qt::Key_PageUp), K(Qt::Key_PageUp)}
        << "P28";
    QTest::newRow("the next sheet, at its first row")
        << QList<K>{K(Qt::Key_Tab), K(Qt::Key_Down), K(Qt::CTRL | Qt::Key_Tab)} << "P8";
    QTest::newRow("and back, at the first row again")
        << QList<K>{K(Qt::Key_Tab), K(Qt::CTRL | Qt::Key_Tab), K(Qt::Key_Down), K(Qt::ALT | Qt::Key_1)} << "P37";
    QTest::newRow("Esc: back to the box, the window stays")
        << QList<K>{K(Qt::Key_Tab), K(Qt::Key_Down), K(Qt::Key_Escape)} << "ze1";
    QTest::newRow("Tab: back to the box") << QList<K>{K(Qt::Key_Tab), K(Qt::Key_Tab)} << "ze1";
}

void TestRowFocus::keysWalkTheRows()
{
    QFETCH(QList<QKeySequence>, keys);
    QFETCH(QString, focused);
    StartedWindow started;
    QApplication::setActiveWindow(started.window.get());
    started.box()->setFocus();
    for (const QKeySequence &key : keys)
        Press(key);
    QCOMPARE(FocusedRow(), focused);
    QVERIFY(started.window->isVisible());
}

void TestRowFocus::copiesTheFocusedRow()
{
    StartedWindow started;
    QApplication::setActiveWindow(started.window.get());
    started.type(QStringLiteral("1984"));
    started.box()->setFocus();
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Tab), QKeySequence(Qt::Key_End), QKeySequence(Qt::Key_Up),
                                    QKeySequence(Qt::CTRL | Qt::Key_C)})
        Press(key);
    QCOMPARE(FocusedRow(), QStringLiteral("P53"));
    QCOMPARE(QGuiApplication::clipboard()->text(), started.window->shownReadings().reading(*rows::FindRow("P53")));
}

void TestRowFocus::frameOnlyWithFocus()
{
    StartedWindow started;
    QApplication::setActiveWindow(started.window.get());
    QWidget *strip = started.control(QStringLiteral("P37"))->parentWidget();
    const QImage before = strip->grab().toImage();
    started.box()->setFocus();
    Press(QKeySequence(Qt::Key_Tab));
    QVERIFY(strip->hasFocus());
    const QImage framed = strip->grab().toImage();
    QVERIFY(framed != before);
    // Only the edge changes.
    const QRect inside = strip->rect().adjusted(2, 2, -2, -2);
    QCOMPARE(framed.copy(inside), before.copy(inside));
    Press(QKeySequence(Qt::Key_Escape));
    QCOMPARE(strip->grab().toImage(), before);
}

QTEST_MAIN(TestRowFocus)
#include "test_row_focus.moc"
