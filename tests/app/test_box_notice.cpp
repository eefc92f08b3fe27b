// SPDX-License-Identifier: GPL-3.0-or-later
// The box explains itself: a text it takes and replaces by "0" is named on
// the notice line, Ctrl+Z brings back what the box had before that edit,
// and a plain paste of a numeral points to reading it. The message line and
// the rows behave as ever.
#include "support/started_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace {

QLabel *Notice(const StartedWindow &started)
{
    return started.child<QLabel>(QStringLiteral("notice"));
}

} // namespace

class TestBoxNotice : public QObject
{
    Q_OBJECT

private slots:
    void resetIsExplainedAndUndone_data();
    void resetIsExplainedAndUndone();
    void nextEditEndsTheOffer();
    void plainPasteOfANumeralPointsToReadingIt();
};

void TestBoxNotice::resetIsExplainedAndUndone_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("edit"); // typed key by key, or inserted whole after "+"
    QTest::addColumn<QString>("quoted");

    QTest::newRow("a blank typed after digits") << "12"
                                                << " "
                                                << "«12 » — не число, поле стало 0; Ctrl+Z вернёт";
    QTest::newRow("a Russian grouping inserted") << "12"
                                                 << "+ 3"
                                                 << "«12 3» — не число, поле стало 0; Ctrl+Z вернёт";
    QTest::newRow("a stray letter") << "19"
                                    << "a"
                                    << "«19a» — не число, поле стало 0; Ctrl+Z вернёт";
    QTest::newRow("a long text quoted in part") << "1"
                                                << "+234567890abcdef"
                                                << "«1234567890a…» — не число, поле стало 0; Ctrl+Z вернёт";
}

void TestBoxNotice::resetIsExplainedAndUndone()
{
    QFETCH(QString, before);
    QFETCH(QString, edit);
    QFETCH(QString, quoted);
    StartedWindow started;
    started.type(before);
    const QString roman = started.roman();
    started.box()->end(false);
    if (edit.startsWith(u'+'))
        started.box()->insert(edit.mid(1));
    else
        QTest::keyClicks(started.box(), edit);
    Settle();
    QCOMPARE(started.box()->text(), QStringLiteral("0"));
    QCOMPARE(started.message(), QString());
    QVERIFY(Notice(started)->isVisible());
    QCOMPARE(Notice(started)->text(), quoted);

    QTest::keyClick(started.box(), Qt::Key_Z, Qt::ControlModifier);
    Settle();
    QCOMPARE(started.box()->text(), before);
    QCOMPARE(started.roman(), roman);
    QVERIFY(!Notice(started)->isVisible());
}

// Typing on after a reset: the notice goes and Ctrl+Z is the box's own again.
void TestBoxNotice::nextEditEndsTheOffer()
{
    StartedWindow started;
    started.type(QStringLiteral("12"));
    started.box()->end(false);
    QTest::keyClicks(started.box(), QStringLiteral(" 3"));
    Settle();
    QCOMPARE(started.box()->text(), QStringLiteral("03"));
    QVERIFY(!Notice(started)->isVisible());
    QTest::keyClick(started.box(), Qt::Key_Z, Qt::ControlModifier);
    Settle();
    QVERIFY(started.box()->text() != u"12");
}

void TestBoxNotice::plainPasteOfANumeralPointsToReadingIt()
{
    StartedWindow started;
    QGuiApplication::clipboard()->setText(QStringLiteral("MCMLXXXIV"));
    started.box()->selectAll();
    QTest::keyClick(started.box(), Qt::Key_V, Qt::ControlModifier);
    Settle();
    QCOMPARE(started.box()->text(), QStringLiteral("0"));
    QCOMPARE(started.child<QLabel>(QStringLiteral("readResult"))->text(),
             QStringLiteral("Ctrl+Shift+V прочитает это как 1984 (Римские цифры)"));
    QTest::keyClick(started.box(), Qt::Key_Z, Qt::ControlModifier);
    Settle();
    QCOMPARE(started.box()->text(), QStringLiteral("45292"));
}

QTEST_MAIN(TestBoxNotice)
#include "test_box_notice.moc"
