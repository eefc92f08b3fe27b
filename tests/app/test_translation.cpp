// SPDX-License-Identifier: GPL-3.0-or-later
// The program in English beside its own Russian: the translation file holds
// every text of the sources, finished; the window, its explanations and the
// command line speak the language that --lang, the stored choice or the
// desktop's language asks for; every caption fits its column in both.
#include "support/started_window.h"

#include "app/guide/guide_window.h"
#include "app/language/language.h"
#include "app/language/language_choice.h"
#include "app/practice/practice_store.h"
#include "app/practice/practice_window.h"
#include "numerals/read_back.h"
#include "rows/practice_system.h"
#include "rows/row_readings.h"
#include "rows/row_table.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;
using app::Language;

Q_DECLARE_METATYPE(Language)

namespace {

// Speaks the language for as long as it lives; the other tests of the
// process expect Russian.
class Speaking
{
public:
    explicit Speaking(Language language) { app::UseLanguage(language); }
    ~Speaking() { app::UseLanguage(Language::Russian); }
    Speaking(const Speaking &) = delete;
    Speaking &operator=(const Speaking &) = delete;
};

bool HasCyrillic(QStringView text)
{
    return std::ranges::any_of(text, [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// Every text a window shows or gives a screen reader that still holds
// Cyrillic, as "object: text". The signs of the table of signs are the
// system's own, and the language choice names Russian in Russian.
QStringList RussianLeft(const QWidget &window)
{
    QStringList left;
    const auto check = [&](const QObject *where, const QString &text) {
        if (HasCyrillic(text))
            left += where->objectName() + u": "_s + text;
    };
    check(&window, window.windowTitle());
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (widget->objectName() == u"guideSign" || widget->objectName() == u"languages")
            continue;
        for (const QString &text : {widget->accessibleName(), widget->accessibleDescription(), widget->toolTip()})
            check(widget, text);
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            check(label, label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            check(button, button->text());
        if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            check(group, group->title());
        if (const auto *line = qobject_cast<const QLineEdit *>(widget))
            check(line, line->placeholderText());
        if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                check(combo, combo->itemText(i));
        }
        if (const auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                check(tabs, tabs->tabText(i));
        }
        if (const auto *list = qobject_cast<const QListWidget *>(widget)) {
            for (int i = 0; i < list->count(); ++i) {
                check(list, list->item(i)->text());
                check(list, list->item(i)->toolTip());
                check(list, list->item(i)->data(Qt::AccessibleTextRole).toString());
            }
        }
        if (const auto *table = qobject_cast<const QTableWidget *>(widget)) {
            for (int column = 0; column < table->columnCount(); ++column) {
                check(table, table->horizontalHeaderItem(column)->text());
                for (int row = 0; row < table->rowCount(); ++row)
                    check(table, table->item(row, column)->text());
            }
        }
    }
    return left;
}

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The program with the locale of LANG, a fresh settings folder holding the
// stored choice if any, and no display.
Run RunProgram(const QString &lang, const QString &stored, const QStringList &arguments)
{
    QTemporaryDir config;
    if (!stored.isEmpty()) {
        QDir(config.path()).mkpath(u"xantira"_s);
        QFile settings(config.filePath(u"xantira/xantira.conf"_s));
        if (!settings.open(QIODevice::WriteOnly))
            return {};
        settings.write("[General]\nlanguage=" + stored.toUtf8() + '\n');
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(u"LANG"_s, lang);
    environment.insert(u"XDG_CONFIG_HOME"_s, config.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(XANTIRA_PROGRAM), arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The %1 … %9 a text holds, in order of number.
QStringList Placeholders(const QString &text)
{
    static const QRegularExpression marker(u"%[1-9]"_s);
    QStringList found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found += match.captured();
    found.sort();
    return found;
}

// One message of a .ts file; type is "unfinished", "vanished" or "obsolete"
// while it waits for a translator, empty once translated.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;
};

QList<Message> MessagesOf(QIODevice &ts)
{
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&ts);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            messages.append({context, {}, {}, {}});
        else if (xml.name() == u"source")
            messages.last().source = xml.readElementText();
        else if (xml.name() == u"translation") {
            messages.last().type = xml.attributes().value(u"type"_s).toString();
            messages.last().translation = xml.readElementText();
        }
    }
    return messages;
}

} // namespace

class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextIsTranslated();
    void windowSpeaksEnglish();
    void explanationsAreInEnglish_data();
    void explanationsAreInEnglish();
    void englishTranscriptionsReadBack_data();
    void englishTranscriptionsReadBack();
    void captionsFitTheirColumn_data();
    void captionsFitTheirColumn();
    void commandLineFollowsTheLanguage_data();
    void commandLineFollowsTheLanguage();
    void guideChoiceIsKept();
    void aChoiceThatCannotBeKeptSaysSo();
    void guideSpeaksEnglish_data();
    void guideSpeaksEnglish();
    void guideFindsEitherName_data();
    void guideFindsEitherName();
    void practiceSpeaksEnglish();
    void exportedTableSpeaksEnglish_data();
    void exportedTableSpeaksEnglish();
    void qtOwnTextsFollow_data();
    void qtOwnTextsFollow();
};

// The stored choice goes to a settings folder of the tests' own.
void TestTranslation::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QSettings(u"xantira"_s, u"xantira"_s).clear();
}

// The texts are collected afresh from the sources, as the update_translations
// target collects them, into a copy of the translation file: a text the file
// lacks comes out unfinished, one whose source is gone comes out vanished.
void TestTranslation::everyTextIsTranslated()
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(u"xantira_en.ts"_s);
    QVERIFY(QFile::copy(QStringLiteral(XANTIRA_SOURCE_DIR "/translations/xantira_en.ts"), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QStringList arguments = QStringLiteral(XANTIRA_LUPDATE_OPTIONS).split(u'|');
    arguments.removeAll(u"-no-obsolete"_s); // a vanished text shows here as the fault it is
    for (const QString &folder : QStringLiteral(XANTIRA_TEXT_FOLDERS).split(u'|')) {
        if (QDir(QStringLiteral(XANTIRA_SOURCE_DIR "/") + folder).exists())
            arguments += QStringLiteral(XANTIRA_SOURCE_DIR "/") + folder;
    }
    arguments += {u"-silent"_s, u"-ts"_s, copy};
    QProcess lupdate;
    lupdate.start(QStringLiteral(XANTIRA_LUPDATE), arguments);
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);

    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<Message> messages = MessagesOf(file);
    QStringList faults;
    for (const Message &message : messages) {
        const QString where = message.context + u": "_s + message.source.left(60);
        if (!message.type.isEmpty())
            faults += message.type + u" — "_s + where;
        else if (message.translation.isEmpty())
            faults += u"empty — "_s + where;
        else if (Placeholders(message.translation) != Placeholders(message.source))
            faults += u"placeholders differ — "_s + where;
    }
    QVERIFY2(messages.size() > 250, "the texts are collected");
    QVERIFY2(faults.isEmpty(), qPrintable(u"\n"_s + faults.join(u'\n')));
}

// The window as an English-speaking user finds it: its title and tabs, a
// caption of each kind of row, the range message and the note on a numeral
// read back.
void TestTranslation::windowSpeaksEnglish()
{
    const Speaking english(Language::English);
    StartedWindow started;
    QCOMPARE(started.window->windowTitle(), u"Xantira of Other Cultures"_s);
    const auto *tabs = started.child<QTabWidget>(u"PG1"_s);
    QCOMPARE(tabs->tabText(0), u"Xantira 1"_s);
    QCOMPARE(tabs->tabText(1), u"Xantira 2"_s);
    QCOMPARE(started.child<QLabel>(u"tp21"_s)->text(), u"Korean"_s);          // a picture row
    QCOMPARE(started.child<QLabel>(u"tp27"_s)->text(), u"Roman numerals "_s); // the Roman label
    QCOMPARE(started.child<QLabel>(u"tp5"_s)->text(), u"Egyptian"_s);         // a text row
    QCOMPARE(started.child<QLabel>(u"tp7"_s)->text(), u"Ancient Greek"_s);    // the full-width row

    started.type(u"80000"_s);
    QCOMPARE(started.message(), u"The number must be greater than 0 and less than 80000"_s);

    QGuiApplication::clipboard()->setText(u"MCMLXXXIV"_s);
    QTest::keyClick(started.box(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(started.box()->text(), u"1984"_s);
    QCOMPARE(started.child<QLabel>(u"readResult"_s)->text(), u"Read as: Roman numerals"_s);
}

// Every row's explanation, with its reading, the remarks on a typed text
// that is not the plain number and the sentence on the usual form, has no
// Russian left.
void TestTranslation::explanationsAreInEnglish_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("typed");
    for (const rows::RowSpec &row : rows::Rows()) {
        for (const char *typed : {"0", "007", "-12", "$1F", "79999"})
            QTest::addRow("%s %s", row.id, typed) << QString::fromLatin1(row.id) << QString::fromLatin1(typed);
    }
}

void TestTranslation::explanationsAreInEnglish()
{
    QFETCH(QString, id);
    QFETCH(QString, typed);
    const Speaking english(Language::English);
    const rows::RowSpec &row = *rows::FindRowById(id.toStdString());
    const int n = typed.startsWith(u'$') ? 31 : std::abs(typed.toInt());
    const QString explanation = QString::fromStdString(rows::ExplanationOf(row, typed.toStdU16String(), n));
    QVERIFY(!explanation.isEmpty());
    QVERIFY2(!HasCyrillic(explanation), qPrintable(explanation));
}

// The rows whose signs Unicode lacks write a transcription that names its
// base or its signs in the reader's language, and that reads back to the
// number, as the Russian one does.
void TestTranslation::englishTranscriptionsReadBack_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("n");
    const Speaking english(Language::English);
    for (const rows::RowSpec &row : rows::Rows()) {
        for (int n : {1, 1984, 79999}) {
            const std::string decimal = std::to_string(n);
            const numerals::Reading reading
                = rows::ReadingOf(row, numerals::BoxText(std::u16string(decimal.begin(), decimal.end())), n);
            if (!reading.encoded && !reading.text.empty())
                QTest::addRow("%s %d", row.id, n) << QString::fromLatin1(row.id) << n;
        }
    }
}

void TestTranslation::englishTranscriptionsReadBack()
{
    QFETCH(QString, id);
    QFETCH(int, n);
    const Speaking english(Language::English);
    const rows::RowSpec &row = *rows::FindRowById(id.toStdString());
    const QString decimal = QString::number(n);
    const QString text
        = QString::fromStdString(rows::ReadingOf(row, numerals::BoxText(decimal.toStdU16String()), n).text);
    QVERIFY2(!HasCyrillic(text), qPrintable(text));
    const auto back = numerals::ReadNumeral(text.toStdU16String(), row.id);
    QVERIFY2(back, qPrintable(text));
    QCOMPARE(back->value, n);
}

// Measured at the window's font: the caption column and the bar's label
// are of fixed width, and a text that does not fit would be cut.
void TestTranslation::captionsFitTheirColumn_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("label"); // its object name
    QTest::addColumn<int>("tab");       // the sheet it is on, 0 for the bar
    for (const auto &[language, name] : {std::pair(Language::Russian, "ru"), std::pair(Language::English, "en")}) {
        for (const rows::RowSpec &row : rows::Rows())
            QTest::addRow("%s %s", name, row.id)
                << language << QString::fromLatin1(row.place.captionPanel) << row.place.tab;
        QTest::addRow("%s bar label", name) << language << u"l1"_s << 0;
    }
}

void TestTranslation::captionsFitTheirColumn()
{
    QFETCH(Language, language);
    QFETCH(QString, label);
    QFETCH(int, tab);
    const Speaking speaking(language);
    StartedWindow started;
    if (tab > 0)
        started.showSheet(tab);
    const auto *shown = started.child<QLabel>(label);
    QVERIFY(shown);
    const int needed = shown->fontMetrics().horizontalAdvance(shown->text());
    QVERIFY2(needed <= shown->width(),
             qPrintable(u"%1 needs %2 pixels of %3"_s.arg(shown->text()).arg(needed).arg(shown->width())));
}

// The command line runs before any application object: its help, its
// messages and the captions it prints follow the language all the same.
void TestTranslation::commandLineFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("lang");   // the locale of the run
    QTest::addColumn<QString>("stored"); // the choice kept from the guide, if any
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // what standard output starts with
    QTest::addColumn<QString>("err"); // what standard error starts with

    const QStringList print{u"--print"_s, u"1984"_s};
    const QStringList help{u"--help"_s};
    QTest::newRow("English locale prints English")
        << u"en_US.UTF-8"_s << QString() << print << 0 << u"Ancient Greek\tΧΗΗΗΗΗΗΗΗΗ𐅄ΔΔΔΙΙΙΙ\n"_s << QString();
    QTest::newRow("German locale prints English")
        << u"de_DE.UTF-8"_s << QString() << print << 0 << u"Ancient Greek\t"_s << QString();
    QTest::newRow("C locale prints Russian")
        << u"C"_s << QString() << print << 0 << u"Древнегреческий\t"_s << QString();
    QTest::newRow("POSIX locale prints Russian")
        << u"POSIX"_s << QString() << print << 0 << u"Древнегреческий\t"_s << QString();
    QTest::newRow("Russian locale prints Russian")
        << u"ru_RU.UTF-8"_s << QString() << print << 0 << u"Древнегреческий\t"_s << QString();
    QTest::newRow("English help") << u"en_US.UTF-8"_s << QString() << help << 0 << u"Usage:\n"_s << QString();
    QTest::newRow("Russian help") << u"C"_s << QString() << help << 0 << u"Использование:\n"_s << QString();
    QTest::newRow("--lang en wins over C")
        << u"C"_s << QString() << (QStringList{u"--lang"_s, u"en"_s} + print) << 0 << u"Ancient Greek\t"_s << QString();
    QTest::newRow("--lang=ru wins over English")
        << u"en_US.UTF-8"_s << QString() << (QStringList{u"--lang=ru"_s} + print) << 0 << u"Древнегреческий\t"_s
        << QString();
    QTest::newRow("stored English wins over C") << u"C"_s << u"en"_s << print << 0 << u"Ancient Greek\t"_s << QString();
    QTest::newRow("--lang wins over the stored choice")
        << u"C"_s << u"en"_s << (print + QStringList{u"--lang"_s, u"ru"_s}) << 0 << u"Древнегреческий\t"_s << QString();
    // Qt's own format would make a picture of it, which ends a program without an application object.
    QTest::newRow("a stored picture is no choice")
        << u"C"_s << u"@Variant(\\0\\0\\x10\\x1\\0\\0\\0\\0\\0)"_s << print << 0 << u"Древнегреческий\t"_s << QString();
    QTest::newRow("stored bytes are no choice")
        << u"C"_s << u"@ByteArray(en)"_s << print << 0 << u"Древнегреческий\t"_s << QString();
    QTest::newRow("English message") << u"en_US.UTF-8"_s << QString() << QStringList{u"--print"_s, u"80000"_s} << 2
                                     << QString() << u"xantira: “80000”: the number must be from 0 to 79999\n"_s;
    QTest::newRow("English read-back") << u"en_US.UTF-8"_s << QString() << QStringList{u"--read"_s, u"MCMLXXXIV"_s} << 0
                                       << u"1984\tRoman numerals\n"_s << QString();
    QTest::newRow("English range header") << u"en_US.UTF-8"_s << QString() << QStringList{u"--print"_s, u"1..2"_s} << 0
                                          << u"Number\tAncient Greek\t"_s << QString();
    QTest::newRow("English JSON caption")
        << u"en_US.UTF-8"_s << QString() << QStringList{u"--print"_s, u"5"_s, u"--json"_s} << 0
        << uR"({"input": "5", "value": 5, "rows": [{"id": "greek", "control": "P37", "caption": "Ancient Greek", "window_caption": "Ancient Greek", "reading": )"_s
        << QString();
    QTest::newRow("unknown language") << u"en_US.UTF-8"_s << QString() << QStringList{u"--lang"_s, u"de"_s} << 2
                                      << QString()
                                      << u"xantira: unknown language “de”: --lang takes ru or en\nUsage:"_s;
    QTest::newRow("language without a value") << u"C"_s << QString() << QStringList{u"--lang"_s} << 2 << QString()
                                              << u"xantira: после --lang нужен язык: ru или en\n"_s;
}

void TestTranslation::commandLineFollowsTheLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, stored);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const Run run = RunProgram(lang, stored, arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.out.startsWith(out), qPrintable(run.out.left(200)));
    QVERIFY2(run.err.startsWith(err), qPrintable(run.err.left(200)));
}

// The guide's choice of language is kept for the next start, where it wins
// over the desktop's language but not over --lang; the window keeps its
// language until then, and says so.
void TestTranslation::guideChoiceIsKept()
{
    LanguageChoice choice;
    auto *languages = choice.findChild<QComboBox *>(u"languages"_s);
    QCOMPARE(languages->currentText(), u"Русский"_s);
    languages->setCurrentIndex(languages->findText(u"English"_s));
    emit languages->activated(languages->currentIndex());
    QCOMPARE(app::StoredLanguage(), Language::English);
    QCOMPARE(app::ChooseLanguage(std::nullopt), Language::English);
    QCOMPARE(app::ChooseLanguage(Language::Russian), Language::Russian);
    QVERIFY(!choice.findChild<QLabel *>(u"languageNote"_s)->text().isEmpty());

    languages->setCurrentIndex(languages->findText(u"Русский"_s));
    emit languages->activated(languages->currentIndex());
    QCOMPARE(app::StoredLanguage(), Language::Russian);
    QVERIFY(choice.findChild<QLabel *>(u"languageNote"_s)->text().isEmpty());
}

void TestTranslation::aChoiceThatCannotBeKeptSaysSo()
{
    const QString path = app::StoredChoicesPath();
    QFile::remove(path);
    QVERIFY(QDir().mkpath(path));
    LanguageChoice choice;
    auto *languages = choice.findChild<QComboBox *>(u"languages"_s);
    languages->setCurrentIndex(languages->findText(u"English"_s));
    emit languages->activated(languages->currentIndex());
    const QString note = choice.findChild<QLabel *>(u"languageNote"_s)->text();
    QVERIFY(QDir().rmdir(path));
    QVERIFY2(note.contains(u"не сохранён"_s) && note.contains(u"xantira.conf"_s), qPrintable(note));
    QCOMPARE(app::StoredLanguage(), std::nullopt);
}

// The guide on a system of each kind, at a number whose usual form differs
// from the row's in one of them, with nothing left in Russian.
void TestTranslation::guideSpeaksEnglish_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("a system of the past") << u"roman"_s;
    QTest::newRow("digits of our days, with a usual form") << u"kanji"_s;
    QTest::newRow("a code drawn as pictures") << u"fingers"_s;
    QTest::newRow("an invented script") << u"dni"_s;
}

void TestTranslation::guideSpeaksEnglish()
{
    QFETCH(QString, id);
    const Speaking english(Language::English);
    StartedWindow started;
    started.type(u"10000"_s);
    QTest::keyClick(started.box(), Qt::Key_F1);
    Settle();
    auto *guide = started.window->findChild<GuideWindow *>(u"guideWindow"_s);
    QVERIFY(guide);
    guide->open(rows::FindRowById(id.toStdString()));
    Settle();
    QCOMPARE(QString::fromLatin1(guide->currentRow()->id), id);
    QVERIFY(!guide->findChild<QLabel *>(u"guideAbout"_s)->text().isEmpty());
    const QStringList left = RussianLeft(*guide);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
    QVERIFY(guide->findChild<LanguageChoice *>());
}

// The guide finds a system by its Russian or its English names, whichever
// language it speaks: "чердак" is only the Russian caption of the Attic row.
void TestTranslation::guideFindsEitherName_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("id");
    QTest::newRow("English, a Russian caption") << Language::English << u"чердак"_s << u"attic"_s;
    QTest::newRow("English, a Russian name") << Language::English << u"римск"_s << u"roman"_s;
    QTest::newRow("English, an English caption") << Language::English << u"dancing"_s << u"dancing"_s;
    QTest::newRow("Russian, a Russian caption") << Language::Russian << u"чердак"_s << u"attic"_s;
    QTest::newRow("Russian, an English name") << Language::Russian << u"roman"_s << u"roman"_s;
}

void TestTranslation::guideFindsEitherName()
{
    QFETCH(Language, language);
    QFETCH(QString, query);
    QFETCH(QString, id);
    const Speaking speaking(language);
    StartedWindow started;
    QTest::keyClick(started.box(), Qt::Key_F1);
    Settle();
    auto *guide = started.window->findChild<GuideWindow *>(u"guideWindow"_s);
    QVERIFY(guide);
    guide->findChild<QLineEdit *>(u"guideSearch"_s)->setText(query);
    QStringList found;
    const auto *list = guide->findChild<QListWidget *>(u"guideList"_s);
    for (int i = 0; i < list->count(); ++i) {
        if (!list->item(i)->isHidden() && (list->item(i)->flags() & Qt::ItemIsSelectable))
            found += list->item(i)->text();
    }
    const QString caption = QString::fromStdString(rows::OutsideCaption(*rows::FindRowById(id.toStdString())));
    QVERIFY2(found.contains(caption), qPrintable(found.join(u", "_s)));
}

// The practice after a wrong answer: its choice, question, verdict and
// table of progress, with nothing left in Russian.
void TestTranslation::practiceSpeaksEnglish()
{
    const Speaking english(Language::English);
    QTemporaryDir dir;
    PracticeWindow window(nullptr, PracticeStore(dir.filePath(u"progress.json"_s)));
    window.start({{rows::PracticeSystemOf(*rows::FindRowById("egyptian"))}, 100, {practice::Direction::Read}}, 3);
    window.answer(u"0"_s);
    QVERIFY(window.judgement() && !window.judgement()->right);
    QCOMPARE(window.findChild<QLabel *>(u"practicePrompt"_s)->text(), u"What number is this?"_s);
    QCOMPARE(window.findChild<QTableWidget *>(u"practiceProgress"_s)->item(0, 0)->text(), u"Egyptian"_s);
    const QStringList left = RussianLeft(window);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
}

// A table and both worksheets exported from the command line in English,
// as pdftotext reads them: heading, captions, footer, no Russian.
void TestTranslation::exportedTableSpeaksEnglish_data()
{
    QTest::addColumn<QStringList>("worksheet");
    QTest::addColumn<QString>("heading");
    QTest::newRow("table") << QStringList() << u"Numbers from 1 to 20"_s;
    QTest::newRow("writing worksheet") << QStringList{u"--worksheet=write"_s}
                                       << u"Write each number in these systems' digits"_s;
    QTest::newRow("reading worksheet") << QStringList{u"--worksheet=read"_s}
                                       << u"Read the numbers and write each one in ordinary digits"_s;
}

void TestTranslation::exportedTableSpeaksEnglish()
{
    QFETCH(QStringList, worksheet);
    QFETCH(QString, heading);
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QSKIP("pdftotext is missing: install Debian's poppler-utils to read the PDF back");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"table.pdf"_s);
    const Run run = RunProgram(u"ru_RU.UTF-8"_s, QString(),
                               QStringList{u"--lang"_s, u"en"_s, u"--export"_s, u"1..20"_s, u"--rows"_s,
                                           u"roman,maya,egyptian,dni,hieratic"_s, u"--pdf"_s, pdf}
                                   + worksheet);
    QCOMPARE(run.exitCode, 0);
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {pdf, u"-"_s});
    QVERIFY(pdftotext.waitForFinished(60000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const QString &expected : {heading, u"Roman\nnumerals"_s, u"Xantira of Other Cultures"_s, u"Page 1 of"_s})
        QVERIFY2(text.contains(expected), qPrintable(expected + u" in:\n"_s + text));
    QVERIFY2(!HasCyrillic(text), qPrintable(text));
}

// Qt's own texts, as in the input box's context menu, speak the same language.
void TestTranslation::qtOwnTextsFollow_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("copy");
    QTest::newRow("Russian") << Language::Russian << u"&Копировать"_s;
    QTest::newRow("English") << Language::English << u"&Copy"_s;
}

void TestTranslation::qtOwnTextsFollow()
{
    QFETCH(Language, language);
    QFETCH(QString, copy);
    const Speaking speaking(language);
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), copy);
}

QTEST_MAIN(TestTranslation)
#include "test_translation.moc"
