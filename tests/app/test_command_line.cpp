// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line, run as the real program on a machine without a
// display: what it prints, where, and its exit status.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <unistd.h>

#include <csignal>

using namespace Qt::StringLiterals;

// Where the program runs: a platform that Qt cannot load, so that a window
// started by mistake fails; no platform at all; or its standard output
// a full disk, a closed descriptor, or a pipe whose reader has gone while
// SIGPIPE is ignored.
enum class Setting { NoSuchPlatform, NoDisplay, FullDisk, ClosedOutput, ClosedPipe };
Q_DECLARE_METATYPE(Setting)

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

void CloseOutput()
{
    ::close(STDOUT_FILENO);
}

void OutputToClosedPipe()
{
    int ends[2];
    if (::pipe(ends) != 0)
        return;
    ::close(ends[0]);
    ::dup2(ends[1], STDOUT_FILENO);
    ::close(ends[1]);
    std::signal(SIGPIPE, SIG_IGN);
}

void Prepare(QProcess &process, Setting setting)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    // The program's own language, Russian, whatever the machine's locale or a stored choice.
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("/nonexistent"));
    switch (setting) {
    case Setting::NoSuchPlatform:
        break;
    case Setting::NoDisplay:
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        break;
    case Setting::FullDisk:
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        break;
    case Setting::ClosedOutput:
        process.setChildProcessModifier(CloseOutput);
        break;
    case Setting::ClosedPipe:
        process.setChildProcessModifier(OutputToClosedPipe);
        break;
    }
    process.setProcessEnvironment(environment);
}

Run RunProgram(const QStringList &arguments, Setting setting = Setting::NoSuchPlatform)
{
    QProcess process;
    Prepare(process, setting);
    process.start(QStringLiteral(XANTIRA_PROGRAM), arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

QJsonObject RowOf(const QJsonArray &rows, const QString &control)
{
    for (const QJsonValue &row : rows) {
        if (row.toObject().value("control") == control)
            return row.toObject();
    }
    return {};
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void printsAndExits_data();
    void printsAndExits();
    void printsJson();
    void jsonRowsTellCaptionsAndStandardForm_data();
    void jsonRowsTellCaptionsAndStandardForm();
    void printsARangeAsJsonLines();
    void readsANumeral_data();
    void readsANumeral();
    void failsWithOneMessage_data();
    void failsWithOneMessage();
};

void TestCommandLine::printsAndExits_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("lines");      // lines on standard output
    QTest::addColumn<QString>("output"); // a line of standard output, or of standard error when it fails

    const QString range = QStringLiteral("число должно быть от 0 до 79999");
    // Captions as a Russian reader types them: Cyrillic letters throughout, no trailing blank.
    QTest::newRow("one number") << QStringList{"--print", "1984"} << 0 << 58 << QStringLiteral("\nАрабский\t١٩٨٤\n");
    QTest::newRow("caption without its blank")
        << QStringList{"--print", "1984"} << 0 << 58 << QStringLiteral("\nРимские цифры\tMCMLXXXIV\n");
    QTest::newRow("picture row") << QStringList{"--print", "1984"} << 0 << 58
                                 << QStringLiteral("Майя\t𝋥𝋩𝋤");
    QTest::newRow("as typed") << QStringList{"--print", "-0"} << 0 << 58 << QStringLiteral("Хинди\t-०");
    QTest::newRow("too large") << QStringList{"--print", "80000"} << 2 << 0 << range;
    QTest::newRow("negative") << QStringList{"--print", "-1"} << 2 << 0 << range;
    QTest::newRow("not a number") << QStringList{"--print", "12a"} << 2 << 0 << QStringLiteral("не число");
    QTest::newRow("empty") << QStringList{"--print", ""} << 2 << 0 << QStringLiteral("пустой текст");
    QTest::newRow("range as a table") << QStringList{"--print", "5..7"} << 0 << 4 << QStringLiteral("6\t𐅃Ι\t");
    QTest::newRow("table header") << QStringList{"--print", "5..7"} << 0 << 4
                                  << QStringLiteral("\tАрабский\tАрмянский\t");
    QTest::newRow("range backwards") << QStringList{"--print", "7..5"} << 2 << 0 << QStringLiteral("диапазона");
    QTest::newRow("range out of bounds") << QStringList{"--print", "0..80000"} << 2 << 0 << range;
    QTest::newRow("help") << QStringList{"--help"} << 0 << -1 << QStringLiteral("  xantira --print ТЕКСТ");
    QTest::newRow("version") << QStringList{"--version"} << 0 << 1 << QStringLiteral("xantira 0.1");
    QTest::newRow("json alone") << QStringList{"--json"} << 2 << 0 << QStringLiteral("--print");
    QTest::newRow("print without text") << QStringList{"--print"} << 2 << 0 << QStringLiteral("после --print");
}

void TestCommandLine::printsAndExits()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(int, lines);
    QFETCH(QString, output);

    const Run run = RunProgram(arguments);
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 0) {
        QVERIFY(run.err.isEmpty());
        if (lines >= 0)
            QCOMPARE(run.out.count(u'\n'), lines);
        QVERIFY2(run.out.contains(output), qPrintable(run.out.left(300)));
    } else {
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(output), qPrintable(run.err));
    }
}

void TestCommandLine::printsJson()
{
    const Run run = RunProgram({"--print", "$10", "--json"});
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.value("input").toString(), QStringLiteral("$10"));
    QCOMPARE(object.value("value").toInt(), 16);
    const QJsonArray rows = object.value("rows").toArray();
    QCOMPARE(rows.size(), 58);
    const QJsonObject first = rows.first().toObject();
    QCOMPARE(first.value("control").toString(), QStringLiteral("P37"));
    QCOMPARE(first.value("caption").toString(), QStringLiteral("Древнегреческий"));
    QCOMPARE(first.value("reading").toString(), QStringLiteral("Δ𐅃Ι"));
    QCOMPARE(first.value("encoded").toBool(), true);
    for (const QJsonValue &value : rows) {
        const QJsonObject row = value.toObject();
        if (row.value("control") == QStringLiteral("P31"))
            QCOMPARE(row.value("encoded").toBool(), false); // D'ni is a transcription
    }
}

void TestCommandLine::jsonRowsTellCaptionsAndStandardForm_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("windowCaption");
    QTest::addColumn<QJsonValue>("standard");

    QTest::newRow("Latin look-alike") << "1984"
                                      << "P6" << QStringLiteral("Арабский") << QStringLiteral("Aрабский")
                                      << QJsonValue(QJsonValue::Null);
    QTest::newRow("trailing blank") << "1984"
                                    << "l2" << QStringLiteral("Римские цифры") << QStringLiteral("Римские цифры ")
                                    << QJsonValue(QJsonValue::Null);
    QTest::newRow("Braille number sign") << "1984"
                                         << "P34" << QStringLiteral("Шрифт Брайля") << QStringLiteral("Шрифт Брайля")
                                         << QJsonValue(QStringLiteral("⠼⠁⠊⠓⠙"));
    QTest::newRow("Hebrew gershayim") << "1984"
                                      << "P62" << QStringLiteral("иврит") << QStringLiteral("иврит")
                                      << QJsonValue(QStringLiteral("א׳תתקפ״ד"));
    // The row shows nothing for zero; Japanese writes 〇.
    QTest::newRow("Japanese zero") << "0"
                                   << "P42" << QStringLiteral("Кандзи") << QStringLiteral("Кандзи")
                                   << QJsonValue(QStringLiteral("〇"));
}

void TestCommandLine::jsonRowsTellCaptionsAndStandardForm()
{
    QFETCH(QString, input);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, windowCaption);
    QFETCH(QJsonValue, standard);

    const Run run = RunProgram({"--print", input, "--json"});
    QCOMPARE(run.exitCode, 0);
    const QJsonArray rows = QJsonDocument::fromJson(run.out.toUtf8()).object().value("rows").toArray();
    const QJsonObject object = RowOf(rows, control);
    QVERIFY(!object.isEmpty());
    QCOMPARE(object.value("caption").toString(), caption);
    QCOMPARE(object.value("window_caption").toString(), windowCaption);
    QVERIFY(object.contains("standard"));
    QCOMPARE(object.value("standard"), standard);
}

void TestCommandLine::printsARangeAsJsonLines()
{
    const Run run = RunProgram({"--json", "--print", "79998..79999"});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QJsonObject object = QJsonDocument::fromJson(lines[i].toUtf8()).object();
        QCOMPARE(object.value("value").toInt(), 79998 + i);
        QCOMPARE(object.value("input").toString(), QString::number(79998 + i));
        QCOMPARE(object.value("rows").toArray().size(), 58);
    }
}

void TestCommandLine::readsANumeral_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // the whole of standard output
    QTest::addColumn<QString>("err"); // a part of standard error

    QTest::newRow("roman") << QStringList{"--read", "MCMLXXXIV"} << 0 << u"1984\tРимские цифры\n"_s << QString();
    QTest::newRow("two systems alike") << QStringList{"--read", "١٢٣"} << 0 << u"123\tАрабский\n123\tФарси\n"_s
                                       << QString();
    QTest::newRow("kanji") << QStringList{"--read", "一千九百八十四"} << 0 << u"1984\tКандзи\n"_s << QString();
    QTest::newRow("form named") << QStringList{"--read", "一九八四"} << 0 << u"1984\tКандзи (цифра за цифрой)\n"_s
                                << QString();
    QTest::newRow("no row's system") << QStringList{"--read=  1984 "} << 0 << u"1984\tДесятичные цифры\n"_s
                                     << QString();
    QTest::newRow("refused") << QStringList{"--read", "MCMLXXXIV١٢٣"} << 1 << QString()
                             << u"Не удалось прочитать число"_s;
    QTest::newRow("empty") << QStringList{"--read", ""} << 1 << QString() << u"Не удалось прочитать число"_s;
    QTest::newRow("no text") << QStringList{"--read"} << 2 << QString() << u"после --read"_s;
    QTest::newRow("with print") << QStringList{"--read", "V", "--print", "5"} << 2 << QString() << u"--read"_s;
}

void TestCommandLine::readsANumeral()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const Run run = RunProgram(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    QVERIFY2(err.isEmpty() ? run.err.isEmpty() : run.err.contains(err), qPrintable(run.err));
}

void TestCommandLine::failsWithOneMessage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // how the first line of standard error begins, after "xantira: "
    QTest::addColumn<bool>("usage");      // the usage follows it

    const auto bad = Setting::NoSuchPlatform;
    QTest::newRow("unknown option") << QStringList{"--prnt", "5"} << bad << 2 << u"неизвестный параметр «--prnt»"_s
                                    << true;
    QTest::newRow("unknown option after a print")
        << QStringList{"--print", "1", "--bogus"} << bad << 2 << u"неизвестный параметр «--bogus»"_s << true;
    QTest::newRow("Qt option read only with its value")
        << QStringList{"-qmljsdebugger"} << bad << 2 << u"неизвестный параметр «-qmljsdebugger»"_s << true;
    QTest::newRow("option given twice") << QStringList{"--print", "5", "--print", "6"} << bad << 2
                                        << u"параметр --print указан дважды"_s << true;
    QTest::newRow("flag given twice") << QStringList{"--json", "--print", "5", "--json"} << bad << 2
                                      << u"параметр --json указан дважды"_s << true;
    QTest::newRow("help under both names")
        << QStringList{"-h", "--help"} << bad << 2 << u"параметр --help указан дважды"_s << true;
    QTest::newRow("bare argument") << QStringList{"5"} << bad << 2 << u"лишний аргумент «5»"_s << true;
    QTest::newRow("bare argument after a print")
        << QStringList{"--print", "5", "6"} << bad << 2 << u"лишний аргумент «6»"_s << true;
    QTest::newRow("window option with a print")
        << QStringList{"-style", "fusion", "--print", "5"} << bad << 2 << u"«-style» — параметр окна"_s << true;
    QTest::newRow("range without a start")
        << QStringList{"--print", "..5"} << bad << 2 << u"в диапазоне «..5» нет начала"_s << false;
    QTest::newRow("range without an end")
        << QStringList{"--print", "0..", "--json"} << bad << 2 << u"в диапазоне «0..» нет конца"_s << false;
    QTest::newRow("range of nothing") << QStringList{"--print", ".."} << bad << 2
                                      << u"в диапазоне «..» нет ни начала, ни конца"_s << false;
    QTest::newRow("range from below zero")
        << QStringList{"--print", "-1..5"} << bad << 2 << u"«-1»: число должно быть от 0 до 79999"_s << false;
    QTest::newRow("control characters escaped")
        << QStringList{"--print", u"1\x1b[2J\u0085"_s} << bad << 2 << u"«1\\x1b[2J\\x85» не число"_s << false;
    QTest::newRow("control characters of an option")
        << QStringList{"--\a"} << bad << 2 << u"неизвестный параметр «--\\x07»"_s << true;
    QTest::newRow("long argument cut") << QStringList{"--print", QString(41, u'7') + u'x'} << bad << 2
                                       << u"«"_s + QString(40, u'7') + u"…» не число"_s << false;
    QTest::newRow("window without a display")
        << QStringList{} << Setting::NoDisplay << 1 << u"окну нужен дисплей"_s << false;
    QTest::newRow("window option without a display")
        << QStringList{"--reverse", "-style", "fusion"} << Setting::NoDisplay << 1 << u"окну нужен дисплей"_s << false;

    const QString unwritten = u"не удалось записать результат: "_s;
    QTest::newRow("full disk") << QStringList{"--print", "5"} << Setting::FullDisk << 1 << unwritten << false;
    QTest::newRow("full disk, a JSON range")
        << QStringList{"--print", "0..79999", "--json"} << Setting::FullDisk << 1 << unwritten << false;
    QTest::newRow("full disk, a read") << QStringList{"--read", "V"} << Setting::FullDisk << 1 << unwritten << false;
    QTest::newRow("closed output") << QStringList{"--print", "5", "--json"} << Setting::ClosedOutput << 1 << unwritten
                                   << false;
    QTest::newRow("closed output, help") << QStringList{"--help"} << Setting::ClosedOutput << 1 << unwritten << false;
    QTest::newRow("reader gone, a range")
        << QStringList{"--print", "0..79999"} << Setting::ClosedPipe << 1 << unwritten << false;
}

// One message on standard error, perhaps followed by the usage; nothing on standard output.
void TestCommandLine::failsWithOneMessage()
{
    QFETCH(QStringList, arguments);
    QFETCH(Setting, setting);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(bool, usage);

    const Run run = RunProgram(arguments, setting);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(run.out.isEmpty());
    const QStringList lines = run.err.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(!lines.isEmpty() && lines.first().startsWith(u"xantira: "_s + message), qPrintable(run.err));
    QCOMPARE(lines.size() > 1, usage);
    QCOMPARE(run.err.contains(u"Использование:"_s), usage);
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
