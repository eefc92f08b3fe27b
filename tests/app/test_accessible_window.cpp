// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's own accessibility interfaces do when a screen reader
// acts through them rather than reads them: the box stepped, set and edited
// as a spin box, and the sheets brought to the front from their tabs, each
// acting as the user's keys and clicks do. Reading the whole window over the
// accessibility bus is tests/a11y's.
#include "support/expected.h"
#include "support/started_window.h"

#include "app/window/shown_readings.h"

#include <QAccessible>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

QAccessibleInterface *BoxInterface(const StartedWindow &started)
{
    return QAccessible::queryAccessibleInterface(started.box());
}

} // namespace

class TestAccessibleWindow : public QObject
{
    Q_OBJECT

private slots:
    void boxActsAsSpinBox_data();
    void boxActsAsSpinBox();
    void boxTextEdited_data();
    void boxTextEdited();
    void tabsBringSheets();
};

void TestAccessibleWindow::boxActsAsSpinBox_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("message");

    const QString increase = QAccessibleActionInterface::increaseAction();
    const QString decrease = QAccessibleActionInterface::decreaseAction();
    QTest::newRow("increase") << "1984" << increase << QVariant(1985) << QString();
    QTest::newRow("decrease") << "1984" << decrease << QVariant(1983) << QString();
    QTest::newRow("decrease at 0 stays") << "0" << decrease << QVariant(0) << QString();
    QTest::newRow("increase at the end stays") << "79999" << increase << QVariant(79999) << QString();
    QTest::newRow("out of range: no value") << "80000" << QString() << QVariant() << kRangeMessage;
    QTest::newRow("no number: no value") << "" << QString() << QVariant() << QString();
}

void TestAccessibleWindow::boxActsAsSpinBox()
{
    QFETCH(QString, start);
    QFETCH(QString, action);
    QFETCH(QVariant, value);
    QFETCH(QString, message);

    StartedWindow started;
    started.type(start);
    QAccessibleInterface *box = BoxInterface(started);
    QCOMPARE(box->role(), QAccessible::SpinBox);
    QVERIFY(box->actionInterface()->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    if (!action.isEmpty())
        box->actionInterface()->doAction(action);
    QCOMPARE(box->valueInterface()->currentValue(), value);
    QCOMPARE(box->textInterface()->text(0, -1), started.box()->text());
    QCOMPARE(started.message(), message);
    QVERIFY(started.box()->hasFocus()); // the actions leave the focus where it was
}

void TestAccessibleWindow::boxTextEdited_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("box");

    QTest::newRow("value set") << "value 2024"
                               << "2024";
    QTest::newRow("text inserted") << "insert 2 5"
                                   << "19584";
    QTest::newRow("text deleted") << "delete 1 3"
                                  << "14";
    QTest::newRow("text replaced") << "replace 0 2 30"
                                   << "3084";
}

void TestAccessibleWindow::boxTextEdited()
{
    QFETCH(QString, edit);
    QFETCH(QString, box);

    StartedWindow started;
    started.type(QStringLiteral("1984"));
    QAccessibleInterface *spin = BoxInterface(started);
    const QStringList words = edit.split(u' ');
    if (words[0] == u"value")
        spin->valueInterface()->setCurrentValue(words[1].toInt());
    else if (words[0] == u"insert")
        spin->editableTextInterface()->insertText(words[1].toInt(), words[2]);
    else if (words[0] == u"delete")
        spin->editableTextInterface()->deleteText(words[1].toInt(), words[2].toInt());
    else
        spin->editableTextInterface()->replaceText(words[1].toInt(), words[2].toInt(), words[3]);
    QCOMPARE(started.box()->text(), box);
    // The rows follow, as they follow the keys.
    QCOMPARE(started.window->shownReadings().number(*rows::FindRow("P6")), box);
}

void TestAccessibleWindow::tabsBringSheets()
{
    StartedWindow started;
    QAccessibleInterface *tabs
        = QAccessible::queryAccessibleInterface(started.child<QTabWidget>(QStringLiteral("PG1"))->tabBar());
    QCOMPARE(tabs->role(), QAccessible::PageTabList);
    QCOMPARE(tabs->childCount(), 2); // the bar's scroll buttons, never shown, are left out
    QAccessibleInterface *second = tabs->child(1);
    QCOMPARE(second->text(QAccessible::Name), QStringLiteral("Ксантира 2"));
    QCOMPARE(tabs->indexOfChild(second), 1);
    QVERIFY(tabs->child(0)->state().selected);
    second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Settle();
    QCOMPARE(started.child<QTabWidget>(QStringLiteral("PG1"))->currentIndex(), 1);
    QVERIFY(second->state().selected && !tabs->child(0)->state().selected);
    QVERIFY(!second->state().focused); // the box keeps the focus
    QVERIFY(started.box()->hasFocus());
}

QTEST_MAIN(TestAccessibleWindow)

#include "test_accessible_window.moc"
