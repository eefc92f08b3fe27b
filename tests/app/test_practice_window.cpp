// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window driven as a learner drives it: from the keyboard, by
// the buttons of the signs, across a restart, and opened from the main window.
#include "app/practice/practice_window.h"
#include "app/window/input_bar.h"
#include "numerals/row_notes.h"
#include "rows/practice_system.h"
#include "support/started_window.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using practice::Direction;

namespace {

practice::Choice Only(const char *id, Direction direction, int range = 100)
{
    return {{rows::PracticeSystemOf(*rows::FindRowById(id))}, range, {direction}};
}

QLineEdit *AnswerField(const PracticeWindow &window)
{
    return window.findChild<QLineEdit *>(QStringLiteral("practiceAnswer"));
}

QString Shown(const PracticeWindow &window, const char *label)
{
    return window.findChild<QLabel *>(QString::fromLatin1(label))->text();
}

// The signs, left to right, whose buttons write a text: the longest sign
// that the text goes on with each time; blanks by the blank's button.
QStringList SignsToPress(const PracticeWindow &window, QString text)
{
    QStringList signs;
    for (const QToolButton *button : window.findChildren<QToolButton *>())
        signs.append(button->accessibleName().section(QStringLiteral(" — "), 0, 0));
    std::ranges::sort(signs, [](const QString &a, const QString &b) { return a.size() > b.size(); });
    QStringList pressed;
    while (!text.isEmpty()) {
        const auto sign = std::ranges::find_if(signs, [&](const QString &sign) {
            return text.startsWith(sign == u"пробел" ? QStringLiteral(" ") : sign);
        });
        if (sign == signs.end() && text.startsWith(u' ')) {
            // A transcription's units: the buttons put the dot between them.
            text.remove(0, 1);
            continue;
        }
        if (sign == signs.end())
            return pressed << text;
        pressed.append(*sign);
        text.remove(0, *sign == u"пробел" ? 1 : sign->size());
    }
    return pressed;
}

// What the learner writes with the buttons for a row's numeral: a
// transcription's units without the base, each unit's signs.
QString WithoutBase(const std::string &numeral, const rows::RowSpec &row)
{
    QString text = QString::fromStdString(numeral);
    const numerals::Script script = numerals::FindRowNote(row.id)->script;
    if (script == numerals::Script::Transcribed || script == numerals::Script::HieraticPicture) {
        text = text.left(text.lastIndexOf(QStringLiteral(" (")));
        text.remove(u'(').remove(u')').remove(u'⟨').remove(u'⟩');
        // The first unit of the Oksidilogi row is its opening sign.
        if (row.id == std::string_view("oksidilogi"))
            text = text.mid(text.indexOf(u'·') + 2);
        text.replace(QStringLiteral(" · "), QStringLiteral(" "));
    }
    return text;
}

} // namespace

class TestPracticeWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void aNewcomerStartsAtOnce();
    void keyboardOnlySession();
    void everySystemCanBeWrittenWithItsButtons();
    void progressSurvivesARestart();
    void anEmptyAnswerIsNotJudged_data();
    void anEmptyAnswerIsNotJudged();
    void theCheckButtonChecksAndGoesOn();
    void aSessionEndsWithItsScore();
    void aWrongAnswerNamesTheRule();
    void theChoiceSurvivesARestart();
    void everySignOfThePaletteLooksItsOwn();
    void aBrokenFileIsSetAsideWithAMessage();
    void theMainWindowOpensIt();
    void aRowsMenuPractisesThatRow();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestPracticeWindow::initTestCase()
{
    // The main window's practice keeps its file where tests keep theirs.
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(PracticeStore::DefaultPath());
}

void TestPracticeWindow::init()
{
    QSettings(QStringLiteral("xantira"), QStringLiteral("xantira")).remove(QStringLiteral("practice"));
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath(QStringLiteral("progress.json"));
}

// A first session to succeed at: the Roman and the Egyptian numerals up to fifty, read.
void TestPracticeWindow::aNewcomerStartsAtOnce()
{
    const PracticeWindow window(nullptr, PracticeStore(m_path));
    QCOMPARE(window.choice().range, 50);
    QCOMPARE(window.choice().directions, std::vector{Direction::Read});
    QCOMPARE(window.choice().systems, (std::vector{rows::PracticeSystemOf(*rows::FindRowById("roman")),
                                                   rows::PracticeSystemOf(*rows::FindRowById("egyptian"))}));
    QCOMPARE(window.session().length(), 10);
    QVERIFY(window.question());
    QCOMPARE(Shown(window, "practicePrompt"), QStringLiteral("Какое это число?"));
}

void TestPracticeWindow::keyboardOnlySession()
{
    PracticeWindow window(nullptr, PracticeStore(m_path));
    window.start(Only("roman", Direction::Read), 3);
    QLineEdit *answer = AnswerField(window);
    const int first = window.question()->number;

    QTest::keyClicks(answer, QString::number(first));
    QTest::keyClick(answer, Qt::Key_Return);
    QVERIFY(window.judgement() && window.judgement()->right);
    QCOMPARE(Shown(window, "practiceVerdict"), QStringLiteral("Верно!"));
    QVERIFY(Shown(window, "practiceDetails").contains(QString::number(first)));
    QVERIFY(answer->isReadOnly());

    QTest::keyClick(answer, Qt::Key_Return);
    QVERIFY(!window.judgement());
    QVERIFY(answer->text().isEmpty() && !answer->isReadOnly());
    QVERIFY(window.question()->number != first);

    QTest::keyClicks(answer, QStringLiteral("0"));
    QTest::keyClick(answer, Qt::Key_Return);
    QVERIFY(window.judgement() && !window.judgement()->right);
    QCOMPARE(Shown(window, "practiceVerdict"), QStringLiteral("Неверно"));

    // Writing by the buttons of the signs: Space presses one, Enter checks.
    window.start(Only("hebrew", Direction::Write, 1), 3);
    auto *alef = window.findChild<QToolButton *>();
    QCOMPARE(alef->accessibleName(), QStringLiteral("א — 1")); // the sign and its value
    QTest::keyClick(alef, Qt::Key_Space);
    QTest::keyClick(alef, Qt::Key_Return);
    QVERIFY(window.judgement() && window.judgement()->right);

    const auto *table = window.findChild<QTableWidget *>(QStringLiteral("practiceProgress"));
    QCOMPARE(table->rowCount(), 2);
    // Roman (the second row, after the Hebrew writing): its box after a wrong answer, one right, one wrong.
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("1"));
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("1"));
    QCOMPARE(table->item(1, 4)->text(), QStringLiteral("1"));
}

// The buttons of every system write the numeral it asks for, and the
// reader takes what they wrote.
void TestPracticeWindow::everySystemCanBeWrittenWithItsButtons()
{
    PracticeWindow window(nullptr, PracticeStore(m_path));
    for (const rows::RowSpec &row : rows::Rows()) {
        window.start(Only(row.id, Direction::Write), 11);
        const practice::Question question = *window.question();
        const QString wanted = WithoutBase(practice::NumeralText(question.system, question.number), row);
        for (const QString &sign : SignsToPress(window, wanted)) {
            const QList<QToolButton *> buttons = window.findChildren<QToolButton *>();
            const auto button = std::ranges::find_if(buttons, [&](const QToolButton *each) {
                return each->accessibleName().section(QStringLiteral(" — "), 0, 0) == sign;
            });
            QVERIFY2(button != buttons.end(), qPrintable(QStringLiteral("%1: no button %2").arg(row.id, sign)));
            QTest::mouseClick(*button, Qt::LeftButton);
        }
        QTest::keyClick(AnswerField(window), Qt::Key_Return);
        QVERIFY2(
            window.judgement()->right,
            qPrintable(QStringLiteral("%1: %2 for %3").arg(row.id, AnswerField(window)->text()).arg(question.number)));
    }
}

void TestPracticeWindow::progressSurvivesARestart()
{
    practice::Progress before;
    {
        PracticeWindow window(nullptr, PracticeStore(m_path));
        window.start(Only("hebrew", Direction::Write), 1);
        window.answer(QStringLiteral("?"));
        window.next();
        const practice::Question &asked = *window.question();
        window.answer(QString::fromStdString(practice::NumeralText(asked.system, asked.number)));
        before = window.progress();
    }
    QCOMPARE(before.at({"hebrew", Direction::Write}).wrong, 1);
    QCOMPARE(before.at({"hebrew", Direction::Write}).right, 1);
    const PracticeWindow again(nullptr, PracticeStore(m_path));
    QCOMPARE(again.progress(), before);
    QCOMPARE(again.findChild<QTableWidget *>(QStringLiteral("practiceProgress"))->rowCount(), 1);
}

void TestPracticeWindow::anEmptyAnswerIsNotJudged_data()
{
    QTest::addColumn<QString>("answer");

    QTest::newRow("nothing") << "";
    QTest::newRow("blanks") << "   ";
}

// Enter on an empty field, as a third Enter lands after checking and going on.
void TestPracticeWindow::anEmptyAnswerIsNotJudged()
{
    QFETCH(QString, answer);
    PracticeWindow window(nullptr, PracticeStore(m_path));
    window.start(Only("roman", Direction::Read), 3);
    QTest::keyClicks(AnswerField(window), answer);
    QTest::keyClick(AnswerField(window), Qt::Key_Return);
    QVERIFY(!window.judgement());
    QVERIFY(window.progress().empty());
    QCOMPARE(window.session().answered(), 0);
    QCOMPARE(Shown(window, "practiceVerdict"), QStringLiteral("Сначала напишите ответ"));
    QVERIFY(!AnswerField(window)->isReadOnly());
}

// Writing with the mouse: the buttons of the signs, then the button that checks.
void TestPracticeWindow::theCheckButtonChecksAndGoesOn()
{
    PracticeWindow window(nullptr, PracticeStore(m_path));
    window.show();
    window.start(Only("hebrew", Direction::Write, 1), 3);
    auto *check = window.findChild<QPushButton *>(QStringLiteral("practiceCheck"));
    QCOMPARE(check->text(), QStringLiteral("Проверить"));
    QTest::mouseClick(window.findChild<QToolButton *>(), Qt::LeftButton);
    QCOMPARE(window.focusWidget(), AnswerField(window));
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(window.judgement() && window.judgement()->right);
    QCOMPARE(check->text(), QStringLiteral("Дальше"));
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!window.judgement());
}

// Five questions, one answered wrongly: the score, the system that went wrong, and Enter starts anew.
void TestPracticeWindow::aSessionEndsWithItsScore()
{
    PracticeWindow window(nullptr, PracticeStore(m_path));
    practice::Choice choice = Only("roman", Direction::Read);
    choice.sessionLength = 5;
    window.start(choice, 3);
    for (int asked = 0; asked < 5; ++asked) {
        QVERIFY(!window.scoreShown());
        window.answer(asked == 2 ? QStringLiteral("0") : QString::number(window.question()->number));
        window.next();
    }
    QVERIFY(window.scoreShown());
    QCOMPARE(Shown(window, "practiceSystem"), QStringLiteral("Серия окончена"));
    QCOMPARE(Shown(window, "practicePrompt"), QStringLiteral("Верных ответов: 4 из 5"));
    QCOMPARE(Shown(window, "practiceDetails"), QStringLiteral("Римские цифры"));
    window.answer(QStringLiteral("1"));
    QCOMPARE(window.session().answered(), 5); // nothing is judged on the score
    QTest::keyClick(AnswerField(window), Qt::Key_Return);
    QVERIFY(!window.scoreShown());
    QCOMPARE(window.session().answered(), 0);
    QCOMPARE(Shown(window, "practicePrompt"), QStringLiteral("Какое это число?"));
}

void TestPracticeWindow::aWrongAnswerNamesTheRule()
{
    PracticeWindow window(nullptr, PracticeStore(m_path));
    window.start(Only("roman", Direction::Write, 100), 3);
    window.answer(QStringLiteral("IIIIIIIIII"));
    QVERIFY(Shown(window, "practiceDetails").contains(u"Правило: Значения знаков складываются, а меньший знак перед"));
    window.next();
    window.answer(QString::fromStdString(practice::NumeralText(window.question()->system, window.question()->number)));
    QVERIFY(!Shown(window, "practiceDetails").contains(u"Правило"));
}

// The systems, range, direction and length as the learner set them in the panel.
void TestPracticeWindow::theChoiceSurvivesARestart()
{
    practice::Choice chosen;
    {
        PracticeWindow window(nullptr, PracticeStore(m_path));
        window.findChild<QComboBox *>(QStringLiteral("practiceRange"))->setCurrentIndex(3);
        window.findChild<QComboBox *>(QStringLiteral("practiceDirection"))->setCurrentIndex(2);
        window.findChild<QComboBox *>(QStringLiteral("practiceLength"))->setCurrentIndex(2);
        chosen = window.choice();
    }
    QCOMPARE(chosen.range, 1000);
    QCOMPARE(chosen.sessionLength, 20);
    const PracticeWindow again(nullptr, PracticeStore(m_path));
    QCOMPARE(again.choice().systems, chosen.systems);
    QCOMPARE(again.choice().range, 1000);
    QCOMPARE(again.choice().directions, (std::vector{Direction::Read, Direction::Write}));
    QCOMPARE(again.session().length(), 20);
}

// No two buttons of a system look alike, and a sign that stands for a
// number says which: the Sanskrit vowel sign, the counting rods.
void TestPracticeWindow::everySignOfThePaletteLooksItsOwn()
{
    PracticeWindow window(nullptr, PracticeStore(m_path));
    for (const rows::RowSpec &row : rows::Rows()) {
        window.start(Only(row.id, Direction::Write, 1000), 3);
        QStringList looks;
        for (const QToolButton *button : window.findChildren<QToolButton *>()) {
            if (button->parentWidget()->accessibleName() != u"Знаки системы")
                continue; // the tabs' scroll buttons
            const QImage face = button->icon().pixmap(button->iconSize()).toImage();
            const QString look = button->icon().isNull()
                                     ? button->text()
                                     : QString::number(qHashBits(face.constBits(), std::size_t(face.sizeInBytes())));
            QVERIFY2(!looks.contains(look), qPrintable(QStringLiteral("%1: %2").arg(row.id, button->accessibleName())));
            looks.append(look);
        }
    }
    window.start(Only("sanskrit", Direction::Write, 1000), 3);
    const QList<QToolButton *> buttons = window.findChildren<QToolButton *>();
    const auto vowel = std::ranges::find(buttons, QStringLiteral("\u093F"), &QToolButton::accessibleName);
    QVERIFY(vowel != buttons.end());
    QVERIFY((*vowel)->toolTip().startsWith(QStringLiteral("\u25CC\u093F")));
    window.start(Only("rods", Direction::Write, 10), 3);
    QVERIFY2(window.findChild<QToolButton *>()->toolTip().endsWith(u"— это 1"),
             qPrintable(window.findChild<QToolButton *>()->toolTip()));
}

void TestPracticeWindow::aBrokenFileIsSetAsideWithAMessage()
{
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not progress");
    }
    PracticeWindow window(nullptr, PracticeStore(m_path));
    const auto *message = window.findChild<QLabel *>(QStringLiteral("practiceStoreMessage"));
    QVERIFY(!message->isHidden());
    QVERIFY2(message->text().contains(QStringLiteral("progress.json.broken-")), qPrintable(message->text()));
    window.answer(QStringLiteral("1"));
    QCOMPARE(PracticeStore(m_path).load(), window.progress());
}

void TestPracticeWindow::theMainWindowOpensIt()
{
    const StartedWindow started;
    QVERIFY(!started.window->findChild<PracticeWindow *>());
    // Also from the box, which has the focus most of the time.
    QTest::keyClick(started.box(), Qt::Key_E, Qt::ControlModifier);
    auto *practice = started.window->findChild<PracticeWindow *>();
    QVERIFY(practice && practice->isVisible());
    QVERIFY(practice->isWindow());
    practice->close();
    QTest::mouseClick(started.window->findChild<InputBar *>()->practiceButton(), Qt::LeftButton);
    QCOMPARE(started.window->findChildren<PracticeWindow *>().size(), 1);
    QVERIFY(practice->isVisible());
}

void TestPracticeWindow::aRowsMenuPractisesThatRow()
{
    const StartedWindow started;
    const rows::RowSpec &row = *rows::FindRowById("gothic");
    QWidget *control = started.window->valueControl(row);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(control, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    const auto entry = std::ranges::find(actions, QStringLiteral("Упражняться в этой системе"), &QAction::text);
    QVERIFY(entry != actions.end());
    (*entry)->trigger();
    menu->close();
    const auto *practice = started.window->findChild<PracticeWindow *>();
    QVERIFY(practice && practice->isVisible());
    QCOMPARE(practice->choice().systems, std::vector{rows::PracticeSystemOf(row)});
    QCOMPARE(practice->question()->system.id, std::string_view("gothic"));
}

QTEST_MAIN(TestPracticeWindow)
#include "test_practice_window.moc"
