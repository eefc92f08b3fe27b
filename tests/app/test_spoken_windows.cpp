// SPDX-License-Identifier: GPL-3.0-or-later
// What the practice and the guide tell a screen reader, caught as the
// accessibility events they send: the question, the verdict, the lists'
// values, and the system a search finds.
#include "app/guide/guide_window.h"
#include "app/practice/practice_window.h"
#include "numerals/readings.h"
#include "numerals/spoken_forms.h"
#include "rows/practice_system.h"
#include "support/started_window.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

using practice::Direction;

namespace {

// What the windows said, as the screen reader is told it.
struct Heard {
    QStringList announced;     // the unseen lines shown with their text
    QList<int> focusedInLists; // the item a list gave the focus to
};

Heard &Caught()
{
    static Heard heard;
    return heard;
}

void Catch(QAccessibleEvent *event)
{
    const auto *line = qobject_cast<const QLabel *>(event->object());
    if (event->type() == QAccessible::ObjectShow && line && line->objectName() == u"announcement")
        Caught().announced.append(line->text());
    if (event->type() == QAccessible::Focus && qobject_cast<const QListWidget *>(event->object())
        && event->child() >= 0)
        Caught().focusedInLists.append(event->child());
}

// The announcements made since the last call, once the events at hand are handled.
QStringList Announced()
{
    QTest::qWait(0);
    return std::exchange(Caught().announced, {});
}

practice::Choice Only(const char *id, Direction direction)
{
    return {{rows::PracticeSystemOf(*rows::FindRowById(id))}, 100, {direction}};
}

QString Spoken(const practice::Question &question)
{
    return QString::fromStdString(numerals::SpokenForm(question.system.id, question.system.convert,
                                                       numerals::DecimalText(question.number), question.number));
}

} // namespace

class TestSpokenWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void practiceSaysQuestionAndVerdict_data();
    void practiceSaysQuestionAndVerdict();
    void practiceListsSayTheirValue();
    void guideSaysWhatItFinds();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSpokenWindows::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_dir = std::make_unique<QTemporaryDir>();
    // As a screen reader does: no events are sent while none listens.
    QPlatformAccessibility *accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!accessibility)
        QSKIP("This platform has no accessibility");
    accessibility->setActive(true);
    QAccessible::installUpdateHandler(&Catch);
}

void TestSpokenWindows::practiceSaysQuestionAndVerdict_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<bool>("right");
    QTest::newRow("reading Roman, wrong") << QByteArray("roman") << Direction::Read << false;
    QTest::newRow("reading Arabic-Indic digits, right") << QByteArray("arabic") << Direction::Read << true;
    QTest::newRow("writing Hebrew, right") << QByteArray("hebrew") << Direction::Write << true;
    QTest::newRow("writing Egyptian, wrong") << QByteArray("egyptian") << Direction::Write << false;
}

// The question is said with its numeral by value or its number; the verdict
// with the answer expected, said as speech can say it, and its breakdown.
void TestSpokenWindows::practiceSaysQuestionAndVerdict()
{
    QFETCH(QByteArray, id);
    QFETCH(Direction, direction);
    QFETCH(bool, right);
    PracticeWindow window(nullptr, PracticeStore(m_dir->filePath(QStringLiteral("progress.json"))));
    Announced();
    window.start(Only(id.constData(), direction), 5);
    const practice::Question question = *window.question();
    const QString number = QString::number(question.number);
    const QString spoken = Spoken(question);
    const QStringList asked = Announced();
    QCOMPARE(asked.size(), 1);
    // The answer field, which has the focus, describes the question as it was said.
    const QString described = window.findChild<QLineEdit *>(QStringLiteral("practiceAnswer"))->accessibleDescription();
    QVERIFY2(asked[0].endsWith(u' ' + described), qPrintable(described));
    if (direction == Direction::Read) {
        QVERIFY2(asked[0].endsWith(u' ' + spoken), qPrintable(asked[0]));
        QVERIFY2(!asked[0].contains(number) || spoken.contains(number), qPrintable(asked[0])); // not given away
    } else {
        QVERIFY2(asked[0].contains(number), qPrintable(asked[0]));
    }

    const QString numeral = QString::fromStdString(practice::NumeralText(question.system, question.number));
    window.answer(right ? (direction == Direction::Read ? number : numeral) : QStringLiteral("0"));
    QCOMPARE(window.judgement()->right, right);
    const QStringList verdict = Announced();
    QCOMPARE(verdict.size(), 1);
    QVERIFY2(verdict[0].startsWith(right ? QStringLiteral("Верно! ") : QStringLiteral("Неверно. ")),
             qPrintable(verdict[0]));
    QVERIFY2(verdict[0].contains(QStringLiteral("Верный ответ: ")), qPrintable(verdict[0]));
    QVERIFY2(verdict[0].contains(spoken), qPrintable(verdict[0]));
    if (direction == Direction::Read)
        QVERIFY2(verdict[0].contains(number), qPrintable(verdict[0]));
    else if (numeral != spoken)
        QVERIFY2(!verdict[0].contains(numeral), qPrintable(verdict[0])); // signs by value, not as they are

    window.next();
    QCOMPARE(Announced().size(), 1); // the next question
}

void TestSpokenWindows::practiceListsSayTheirValue()
{
    PracticeWindow window(nullptr, PracticeStore(m_dir->filePath(QStringLiteral("progress.json"))));
    auto *range = window.findChild<QComboBox *>(QStringLiteral("practiceRange"));
    auto *direction = window.findChild<QComboBox *>(QStringLiteral("practiceDirection"));
    QCOMPARE(direction->accessibleName(), QStringLiteral("Направление: ") + direction->currentText());
    range->setCurrentIndex(range->count() - 1);
    QCOMPARE(range->accessibleName(), QStringLiteral("Числа: ") + range->currentText());
    direction->setCurrentIndex(1);
    QCOMPARE(direction->accessibleName(), QStringLiteral("Направление: Писать числа"));
}

// Typing says the system found, which the list has chosen; Down names it in
// the list; a guide opened again is searched by typing.
void TestSpokenWindows::guideSaysWhatItFinds()
{
    StartedWindow started;
    started.window->activateWindow();
    (void)QTest::qWaitForWindowActive(started.window.get());
    QTest::keyClick(started.box(), Qt::Key_F1);
    auto *guide = started.window->findChild<GuideWindow *>(QStringLiteral("guideWindow"));
    QVERIFY(QTest::qWaitForWindowActive(guide));
    auto *search = guide->findChild<QLineEdit *>(QStringLiteral("guideSearch"));
    auto *list = guide->findChild<QListWidget *>(QStringLiteral("guideList"));
    Announced();

    QTest::keyClicks(search, QStringLiteral("hebr"));
    QCOMPARE(guide->currentRow()->id, std::string_view("hebrew"));
    QStringList said = Announced();
    QVERIFY(!said.isEmpty());
    QVERIFY2(said.back().startsWith(list->currentItem()->data(Qt::AccessibleTextRole).toString()),
             qPrintable(said.back()));
    QVERIFY2(said.back().endsWith(QStringLiteral("Найдено систем: 1")), qPrintable(said.back()));
    search->setText(QStringLiteral("майя"));
    QVERIFY2(Announced().value(0).endsWith(QStringLiteral("Найдено систем: 2")), "the count is of systems shown");
    search->setText(QStringLiteral("ксилофон"));
    QVERIFY2(Announced().value(0).startsWith(QStringLiteral("Ничего не найдено")), "nothing found is said");
    search->setText(QStringLiteral("иврит"));
    QCOMPARE(Announced(), QStringList{QStringLiteral("иврит — Еврейские цифры. Найдено систем: 1")});
    // A screen reader counts the list's items: the systems shown, not their titles nor the hidden ones.
    QAccessibleInterface *spokenList = QAccessible::queryAccessibleInterface(list);
    QMap<QAccessible::Role, int> roles;
    for (int i = 0; i < spokenList->childCount(); ++i)
        ++roles[spokenList->child(i)->role()];
    QCOMPARE(roles.value(QAccessible::ListItem), 1);
    QCOMPARE(roles.value(QAccessible::Heading), 1);
    search->setText(QStringLiteral("иври"));
    QVERIFY2(Announced().isEmpty(), "the same system found is not said again");

    Caught().focusedInLists.clear();
    QTest::keyClick(search, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(Caught().focusedInLists.value(0, -1), list->currentRow());
    QCOMPARE(guide->currentRow()->id, std::string_view("hebrew"));

    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(!guide->isVisible());
    guide->open();
    QVERIFY(QTest::qWaitForWindowActive(guide));
    QCOMPARE(QApplication::focusWidget(), search);
}

QTEST_MAIN(TestSpokenWindows)
#include "test_spoken_windows.moc"
