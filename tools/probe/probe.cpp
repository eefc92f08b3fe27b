// SPDX-License-Identifier: GPL-3.0-or-later
// xantira-probe: creates the real main window (offscreen unless
// QT_QPA_PLATFORM says otherwise), lets the start-up steps run, prints the
// window's state as one JSON line, then reads one JSON action per line from
// standard input and prints the state after each once every event and
// repaint it caused has been handled.
//
// Actions: {"type": TEXT}, {"spin": "up"|"down"}, {"tab": 1|2},
// {"undo": true} (Ctrl+Z in the box), {"repaint": "PB1"|"PB2"|"PB7"|"PB9"},
// {"shot": PATH}, {"close": true}.
// The practice: {"practice": {"seed": N, "systems": [row ids], "range": MAX,
// "direction": "read"|"write"|"both"}} opens it on that choice, {"answer":
// TEXT} answers the question asked, {"next": true} goes on to the next one,
// {"practiceShot": PATH} saves a picture of its window. Once it is open,
// every state carries "practice": the system and direction asked, the
// question (the numeral's reading, or the decimal number to write), whether
// the answer was "right" or "wrong" (null before it) and, once judged, the
// expected answer.
// An action it does not understand, or cannot carry out, changes nothing:
// the line printed for it is {"error": REASON, "action": LINE}.
// Options: --date YYYY-MM-DD fixes the local date of the start-up steps; --lang ru|en
// sets the window's language (Russian unless given, whatever the locale).

#include "app/language/language.h"
#include "app/main_window.h"
#include "app/practice/practice_window.h"
#include "app/window/numeral_sheets.h"
#include "app/window/spin_button.h"
#include "rows/practice_system.h"
#include "support/started_window.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <string>

namespace {

template<typename Widget>
Widget *Child(const Tquelt &window, const char *name)
{
    return window.findChild<Widget *>(QString::fromLatin1(name));
}

QJsonArray CodesOf(const numerals::GlyphText &text)
{
    QJsonArray codes;
    for (char16_t code : text)
        codes.append(int(code));
    return codes;
}

QJsonValue PictureOf(const std::optional<pictures::ImageList> &shown)
{
    if (!shown)
        return QJsonValue::Null;
    QJsonArray images;
    for (const pictures::PlacedImage &image : *shown)
        images.append(QJsonArray{QString::fromStdString(image.name), image.x, image.y});
    return images;
}

QJsonValue Utf8Value(const std::string &text)
{
    return QString::fromStdString(text);
}

QJsonObject PracticeState(const PracticeWindow &practice)
{
    const std::optional<practice::Question> &question = practice.question();
    if (!question)
        return {{"system", QJsonValue::Null}, {"question", QJsonValue::Null}, {"judged", QJsonValue::Null}};
    const bool reading = question->direction == practice::Direction::Read;
    const std::optional<practice::Judgement> &judgement = practice.judgement();
    QJsonObject state{
        {"system", QString::fromLatin1(question->system.id.data(), qsizetype(question->system.id.size()))},
        {"direction", reading ? "read" : "write"},
        {"number", question->number},
        {"question",
         reading ? Utf8Value(practice::NumeralText(question->system, question->number)) : QJsonValue(question->number)},
        {"judged", judgement ? QJsonValue(judgement->right ? "right" : "wrong") : QJsonValue::Null},
    };
    if (judgement)
        state.insert("expected", reading ? QJsonValue(question->number) : Utf8Value(judgement->expected));
    return state;
}

QJsonObject State(const Tquelt &window, bool closed)
{
    QJsonObject rows;
    QJsonObject pictureRows;
    // Read from what the rows show, without building a sheet not shown yet.
    for (const rows::RowSpec &row : rows::Rows()) {
        if (row.kind == rows::RowKind::Panel)
            rows.insert(QString::fromLatin1(row.control), CodesOf(window.sheets().rowText(row)));
        else if (row.kind == rows::RowKind::PaintBox)
            pictureRows.insert(QString::fromLatin1(row.control), PictureOf(window.sheets().shownImages(row)));
    }
    QJsonArray fonts;
    for (const resources::FontSlot &slot : window.numeralFonts().Slots())
        fonts.append(QJsonObject{{"family", QString::fromLatin1(slot.family)}, {"registered", slot.registered}});

    QJsonObject state{
        {"ze1", Child<QLineEdit>(window, "ze1")->text()},
        {"l2", Child<QLabel>(window, "l2")->text()},
        {"l3", Child<QLabel>(window, "l3")->text()},
        {"tab", Child<QTabWidget>(window, "PG1")->currentIndex() + 1},
        {"rows", rows},
        {"pictures", pictureRows},
        {"fonts", fonts},
        {"notice", Child<QLabel>(window, "notice")->isHidden() ? QString() : Child<QLabel>(window, "notice")->text()},
    };
    if (const auto *practice = window.findChild<PracticeWindow *>())
        state.insert("practice", PracticeState(*practice));
    if (closed)
        state.insert("closed", true);
    return state;
}

void Print(const QJsonObject &state)
{
    std::cout << QJsonDocument(state).toJson(QJsonDocument::Compact).toStdString() << std::endl;
}

void Spin(Tquelt &window, const QString &half)
{
    auto *button = Child<SpinButton>(window, "SpinButton1");
    QTest::mouseClick(half == u"up" ? static_cast<QWidget *>(button->upHalf()) : button->downHalf(), Qt::LeftButton);
}

bool IsOneOf(const QJsonValue &value, std::initializer_list<QJsonValue> allowed)
{
    return std::ranges::find(allowed, value) != allowed.end();
}

// The choice of a "practice" action, or nothing when it is malformed.
std::optional<practice::Choice> PracticeChoice(const QJsonObject &asked)
{
    practice::Choice choice;
    for (const QJsonValue &id : asked.value("systems").toArray()) {
        const rows::RowSpec *row = rows::FindRowById(id.toString().toStdString());
        if (!row)
            return std::nullopt;
        choice.systems.push_back(rows::PracticeSystemOf(*row));
    }
    const QString direction = asked.value("direction").toString();
    if (direction == u"read")
        choice.directions = {practice::Direction::Read};
    else if (direction == u"write")
        choice.directions = {practice::Direction::Write};
    else if (direction == u"both")
        choice.directions = {practice::Direction::Read, practice::Direction::Write};
    else
        return std::nullopt;
    choice.range = asked.value("range").toInt();
    if (choice.systems.empty() || choice.range < 1 || choice.range > numerals::kLargestNumber
        || !asked.value("seed").isDouble() || asked.value("seed").toDouble() < 0)
        return std::nullopt;
    return choice;
}

PracticeWindow *OpenPractice(Tquelt &window)
{
    window.findChild<QAction *>(QStringLiteral("practice"))->trigger();
    return window.findChild<PracticeWindow *>();
}

// The practice actions; an empty text when done, the reason otherwise.
QString PerformPractice(Tquelt &window, const QString &key, const QJsonValue &value)
{
    auto *practice = window.findChild<PracticeWindow *>();
    if (key == u"practice") {
        const std::optional<practice::Choice> choice = PracticeChoice(value.toObject());
        if (!choice)
            return QStringLiteral("\"practice\" wants {\"seed\": N, \"systems\": [row ids], \"range\": 1..79999, "
                                  "\"direction\": \"read\"|\"write\"|\"both\"}");
        OpenPractice(window)->start(*choice, static_cast<std::uint32_t>(value.toObject().value("seed").toDouble()));
    } else if (!practice || !practice->question()) {
        return QStringLiteral("no practice question: open one with \"practice\"");
    } else if (key == u"answer") {
        if (!value.isString())
            return QStringLiteral("\"answer\" wants a text");
        if (practice->judgement())
            return QStringLiteral("the question is answered: {\"next\": true} goes on");
        practice->answer(value.toString());
    } else if (key == u"next") {
        if (value != QJsonValue(true))
            return QStringLiteral("\"next\" wants true");
        if (!practice->judgement())
            return QStringLiteral("the question is not answered yet");
        practice->next();
    } else if (key == u"practiceShot") {
        if (!value.isString() || value.toString().isEmpty())
            return QStringLiteral("\"practiceShot\" wants a file path");
        if (!practice->grab().save(value.toString()))
            return QStringLiteral("cannot write the shot to ") + value.toString();
    }
    return {};
}

// Carries out one action. An action that is not understood changes nothing
// and gives the reason instead.
QString Perform(const StartedWindow &started, const QJsonObject &action, bool &closed)
{
    if (action.size() != 1)
        return QStringLiteral("an action is an object with exactly one key");
    Tquelt &window = *started.window;
    const QString key = action.begin().key();
    const QJsonValue value = action.begin().value();
    if (key == u"type") {
        if (!value.isString())
            return QStringLiteral("\"type\" wants a text");
        started.type(value.toString());
    } else if (key == u"spin") {
        if (!IsOneOf(value, {QStringLiteral("up"), QStringLiteral("down")}))
            return QStringLiteral("\"spin\" wants \"up\" or \"down\"");
        Spin(window, value.toString());
    } else if (key == u"tab") {
        if (!IsOneOf(value, {1, 2}))
            return QStringLiteral("\"tab\" wants 1 or 2");
        Child<QTabWidget>(window, "PG1")->setCurrentIndex(value.toInt() - 1);
    } else if (key == u"undo") {
        if (value != QJsonValue(true))
            return QStringLiteral("\"undo\" wants true");
        QTest::keyClick(started.box(), Qt::Key_Z, Qt::ControlModifier);
    } else if (key == u"repaint") {
        const rows::RowSpec *row = value.isString() ? rows::FindRow(value.toString().toStdString()) : nullptr;
        auto *box = row && row->kind == rows::RowKind::PaintBox ? window.valueControl(*row) : nullptr;
        if (!box)
            return QStringLiteral("\"repaint\" wants a picture row: \"PB1\", \"PB2\", \"PB7\" or \"PB9\"");
        box->repaint();
    } else if (key == u"shot") {
        if (!value.isString() || value.toString().isEmpty())
            return QStringLiteral("\"shot\" wants a file path");
        if (!window.screen()->grabWindow(window.winId()).save(value.toString()))
            return QStringLiteral("cannot write the shot to ") + value.toString();
    } else if (IsOneOf(key, {QStringLiteral("practice"), QStringLiteral("answer"), QStringLiteral("next"),
                             QStringLiteral("practiceShot")})) {
        return PerformPractice(window, key, value);
    } else if (key == u"close") {
        if (value != QJsonValue(true))
            return QStringLiteral("\"close\" wants true");
        closed = window.close();
    } else {
        return QStringLiteral("unknown action \"") + key + u'"';
    }
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Ксантира других культур"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption dateOption(QStringLiteral("date"), QStringLiteral("Local date of the start-up steps."),
                                        QStringLiteral("YYYY-MM-DD"));
    parser.addOption(dateOption);
    const QCommandLineOption langOption(QStringLiteral("lang"), QStringLiteral("The window's language."),
                                        QStringLiteral("ru|en"));
    parser.addOption(langOption);
    parser.process(application);
    app::UseLanguage(app::LanguageNamed(parser.value(langOption).toStdString()).value_or(app::Language::Russian));
    const QDate fixedDate = QDate::fromString(parser.value(dateOption), Qt::ISODate);
    if (parser.isSet(dateOption) && !fixedDate.isValid()) {
        std::cerr << "xantira-probe: --date wants YYYY-MM-DD" << std::endl;
        return 2;
    }

    const StartedWindow started(fixedDate.isValid() ? Tquelt::DateSource([fixedDate] { return fixedDate; })
                                                    : Tquelt::DateSource(&QDate::currentDate));
    const Tquelt &window = *started.window;

    bool closed = false;
    Print(State(window, closed));
    for (std::string line; std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        const QJsonDocument action = QJsonDocument::fromJson(QByteArray::fromStdString(line));
        const QString error
            = action.isObject() ? Perform(started, action.object(), closed) : QStringLiteral("not a JSON object");
        if (!error.isEmpty()) {
            Print(QJsonObject{{"error", error}, {"action", QString::fromStdString(line)}});
            continue;
        }
        Settle();
        Print(State(window, closed));
    }
    return 0;
}
