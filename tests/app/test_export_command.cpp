// SPDX-License-Identifier: GPL-3.0-or-later
// `xantira --export`, run as the real program on a machine without a
// display: the file it writes, and the arguments and files it refuses, with
// their exit status and without a file left behind; a full disk and places
// that hold no regular file leave what was there as it was.
#include "rows/number_list.h"
#include "support/file_size_limit.h"
#include "support/non_regular_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Run {
    int exitCode = -1;
    QString err;
    QString out;
};

constexpr rlim_t kAnySize = RLIM_INFINITY;

// No display at all, and a platform Qt cannot load, as on a server; no file
// the program writes grows beyond `room` bytes, as on a disk that fills.
Run RunProgram(const QStringList &arguments, rlim_t room = kAnySize)
{
    QProcess process;
    if (room != kAnySize)
        process.setChildProcessModifier([room] { FileSizeLimit::InChild(room); });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"no-such-platform"_s);
    // The program's own language, Russian, whatever the machine's locale or a stored choice.
    environment.remove(u"LANGUAGE"_s);
    environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    environment.insert(u"XDG_CONFIG_HOME"_s, u"/nonexistent"_s);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(XANTIRA_PROGRAM), arguments);
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError()), QString::fromUtf8(process.readAllStandardOutput())};
}

// The text of each page of a PDF as pdftotext reads it; nothing when poppler is missing.
QStringList PageTexts(const QString &pdf)
{
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        return {};
    QProcess process;
    process.start(u"pdftotext"_s, {pdf, u"-"_s});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
}

// The numbers down a page: the lines that are a number and nothing else.
std::vector<int> NumbersDown(const QString &page)
{
    std::vector<int> numbers;
    for (const QString &line : page.split(u'\n')) {
        bool number = false;
        const int n = line.toInt(&number);
        if (number)
            numbers.push_back(n);
    }
    return numbers;
}

std::vector<int> Range(int first, int last)
{
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.push_back(n);
    return numbers;
}

#define PAGES_OR_SKIP(pages, pdf)                                                                                      \
    const QStringList pages = PageTexts(pdf);                                                                          \
    if (pages.isEmpty())                                                                                               \
        QSKIP("pdftotext is missing: install Debian's poppler-utils to read the PDFs back");

} // namespace

Q_DECLARE_METATYPE(std::vector<int>)

class TestExportCommand : public QObject
{
    Q_OBJECT

private slots:
    void writes_data();
    void writes();
    void refuses_data();
    void refuses();
    void drawsTheNumbers_data();
    void drawsTheNumbers();
    void aDrawnSeedMakesTheSamePages();
    void refusesAFileItCannotWrite_data();
    void refusesAFileItCannotWrite();
    void takesTheRowIdsOfPrintJson();
    void aFullDiskKeepsTheOldFile_data();
    void aFullDiskKeepsTheOldFile();
    void refusesAPlaceHoldingNoFile_data();
    void refusesAPlaceHoldingNoFile();

private:
    QTemporaryDir m_dir;
};

void TestExportCommand::writes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("start"); // how the file starts

    const QString rows = u"roman,maya,egyptian,klingon,hieratic"_s;
    QTest::newRow("pdf") << QStringList{"--export", "1..100", "--rows", rows, "--pdf"} << QByteArray("%PDF-");
    QTest::newRow("worksheet as pdf") << QStringList{"--export=1..20", "--rows=" + rows, "--worksheet=read", "--pdf"}
                                      << QByteArray("%PDF-");
    QTest::newRow("svg of a list") << QStringList{"--export", "7,1984,79999", "--rows", rows, "--svg"}
                                   << QByteArray("<?xml");
    QTest::newRow("png of every system") << QStringList{"--export", "0..9", "--rows", "all", "--png"}
                                         << QByteArray("\x89PNG");
    // Drawn before the size is judged: a sample of every number fits a picture.
    QTest::newRow("png of a sample") << QStringList{"--export", "0..79999", "--sample", "15", "--rows", "all", "--png"}
                                     << QByteArray("\x89PNG");
    QTest::newRow("svg worksheets shuffled")
        << QStringList{"--export", "1..30", "--rows", rows, "--worksheet", "--sheet-per-system", "--shuffle", "--svg"}
        << QByteArray("<?xml");
}

void TestExportCommand::writes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, start);
    const QString file = m_dir.filePath(u"written"_s);
    QFile::remove(file);
    const Run run = RunProgram(arguments << file);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.read(start.size()) == start);
    QVERIFY(written.size() > 1000);
    // Nothing but the file itself: no temporary file stays beside it.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{u"written"_s});
}

void TestExportCommand::refuses_data()
{
    QTest::addColumn<QStringList>("arguments"); // the file is appended, unless it is the last option's value
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    QTest::newRow("range backwards") << QStringList{"--export", "9..3", "--rows", "roman", "--pdf"} << 2
                                     << u"начало больше конца"_s;
    QTest::newRow("out of range") << QStringList{"--export", "1..80000", "--rows", "roman", "--pdf"} << 2
                                  << u"от 0 до 79999"_s;
    QTest::newRow("unknown row") << QStringList{"--export", "1..3", "--rows", "roman,elvish", "--pdf"} << 2
                                 << u"нет строки «elvish»"_s;
    QTest::newRow("row twice") << QStringList{"--export", "1..3", "--rows", "roman,roman", "--pdf"} << 2 << u"дважды"_s;
    QTest::newRow("no rows") << QStringList{"--export", "1..3", "--pdf"} << 2 << u"--rows"_s;
    QTest::newRow("two formats") << QStringList{"--export", "1..3", "--rows", "roman", "--svg", "x.svg", "--pdf"} << 2
                                 << u"ровно один"_s;
    QTest::newRow("bad worksheet") << QStringList{"--export", "1..3", "--rows", "roman", "--worksheet=draw", "--pdf"}
                                   << 2 << u"--worksheet=draw"_s;
    QTest::newRow("other option") << QStringList{"--export", "1..3", "--rows", "roman", "--json", "--pdf"} << 2
                                  << u"«--json»"_s;
    const QStringList roman{"--export", "1..3", "--rows", "roman"};
    QTest::newRow("sample of none") << roman + QStringList{"--sample=0", "--pdf"} << 2 << u"--sample=0: "_s;
    QTest::newRow("sample in words") << roman + QStringList{"--sample", "ten", "--pdf"} << 2
                                     << u"--sample=ten: сколько чисел"_s;
    QTest::newRow("sample with a sign") << roman + QStringList{"--sample=+5", "--pdf"} << 2 << u"--sample=+5: "_s;
    QTest::newRow("sample twice") << roman + QStringList{"--sample=2", "--sample=3", "--pdf"} << 2
                                  << u"параметр --sample указан дважды"_s;
    QTest::newRow("seed too long") << roman + QStringList{"--shuffle=1000000", "--pdf"} << 2
                                   << u"--shuffle=1000000: номер перемешивания — число от 0 до 999999"_s;
    QTest::newRow("seed empty") << roman + QStringList{"--shuffle=", "--pdf"} << 2 << u"--shuffle=: "_s;
    QTest::newRow("shuffle twice") << roman + QStringList{"--shuffle", "--shuffle=3", "--pdf"} << 2
                                   << u"параметр --shuffle указан дважды"_s;
    QTest::newRow("sheets without a worksheet") << roman + QStringList{"--sheet-per-system", "--pdf"} << 2
                                                << u"--sheet-per-system бывает только вместе с --worksheet"_s;
    QTest::newRow("sample of a wrong list")
        << QStringList{"--export", "5..1", "--sample=2", "--rows", "roman", "--pdf"} << 2 << u"начало больше конца"_s;
    QTest::newRow("too large for a picture")
        << QStringList{"--export", "0..99", "--rows", "all", "--png"} << 2 << u"не больше 1000"_s;
    QTest::newRow("too large for a pdf") << QStringList{"--export", "0..79999", "--rows", "roman", "--pdf"} << 2
                                         << u"не больше 50000"_s;
    // Outlines of hieroglyphs take megabytes a cell: a thousand would be gigabytes.
    QTest::newRow("too costly as outlines")
        << QStringList{"--export", "79000..79999", "--rows", "egyptian", "--svg"} << 2 << u"не больше 512 МБ"_s;
    QTest::newRow("unknown language") << QStringList{"--export", "1..3", "--rows", "roman", "--lang", "xx", "--pdf"}
                                      << 2 << u"неизвестный язык «xx»"_s;
    QTest::newRow("English from the first message")
        << QStringList{"--lang=en", "--export", "9..3", "--rows", "roman", "--pdf"} << 2
        << u"the start is greater than the end"_s;
    QTest::newRow("controls escaped and cut")
        << QStringList{"--export", u"1\u202e\x1b[2J2345678901234567890123456789012345678901234567890"_s, "--rows",
                       "roman", "--pdf"}
        << 2 << u"«1\\u202e\\x1b[2J2345678901234567890123456789012345…» не число"_s;
}

// The file that was there before stays as it was.
void TestExportCommand::refuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString file = m_dir.filePath(u"kept.pdf"_s);
    QFile before(file);
    QVERIFY(before.open(QIODevice::WriteOnly | QIODevice::Truncate));
    before.write("before");
    before.close();

    const Run run = RunProgram(arguments << file);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.startsWith(u"xantira: "_s) && run.err.contains(message), qPrintable(run.err));
    QFile after(file);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), QByteArray("before"));
}

// The numbers come down each page in the order drawn from the seed, as the
// table dialog draws them; a sheet per system shows its one system, and the
// answers follow, naming the seed.
void TestExportCommand::drawsTheNumbers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<std::vector<int>>("numbers");
    QTest::addColumn<QStringList>("pages"); // the caption each page shows, of the two systems
    QTest::addColumn<QString>("answers");   // the title of the answers, on the pages after the sheets

    const std::vector<int> shuffled = rows::ShuffledNumbers(Range(1, 20), 7, 20);
    std::vector<int> listed = Range(100, 199);
    listed.push_back(7);
    QTest::newRow("shuffled") << QStringList{"--export", "1..20", "--rows", "roman,maya", "--shuffle=7"} << shuffled
                              << QStringList{"Римские + Майя"} << QString();
    QTest::newRow("a sample of a list") << QStringList{"--export",   "100..199, 7", "--rows",
                                                       "roman,maya", "--sample=12", "--shuffle=5"}
                                        << rows::ShuffledNumbers(listed, 5, 12) << QStringList{"Римские + Майя"}
                                        << QString();
    QTest::newRow("more asked than listed")
        << QStringList{"--export", "3..5", "--rows", "roman,maya", "--sample=9", "--shuffle=1"}
        << rows::ShuffledNumbers(Range(3, 5), 1, 3) << QStringList{"Римские + Майя"} << QString();
    QTest::newRow("a sheet per system") << QStringList{"--export=1..20", "--rows=roman,maya", "--worksheet",
                                                       "--shuffle=7", "--sheet-per-system"}
                                        << shuffled << QStringList{"Римские", "Майя", "Римские", "Майя"}
                                        << u"Ответы (числа перемешаны, номер 7)"_s;
}

void TestExportCommand::drawsTheNumbers()
{
    QFETCH(QStringList, arguments);
    QFETCH(std::vector<int>, numbers);
    QFETCH(QStringList, pages);
    QFETCH(QString, answers);
    const QString file = m_dir.filePath(u"drawn.pdf"_s);
    const Run run = RunProgram(arguments << u"--pdf"_s << file);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    PAGES_OR_SKIP(texts, file);
    QCOMPARE(texts.size(), pages.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString &text = texts[i];
        for (const QString &caption : {u"Римские"_s, u"Майя"_s})
            QVERIFY2(text.contains(caption) == pages[i].contains(caption), qPrintable(text));
        QCOMPARE(!answers.isEmpty() && text.contains(answers), !answers.isEmpty() && i >= texts.size() / 2);
        // Each page holds all the numbers: the learner's sheet writes them, the answers repeat them.
        QCOMPARE(NumbersDown(text), numbers);
    }
}

// Without a seed one is drawn, and the answers name it: given back, it makes the same pages.
void TestExportCommand::aDrawnSeedMakesTheSamePages()
{
    const QString first = m_dir.filePath(u"first.pdf"_s);
    const QString again = m_dir.filePath(u"again.pdf"_s);
    const QStringList arguments{"--export", "0..79999", "--rows", "roman", "--worksheet", "--sample=15"};
    const Run drawn = RunProgram(arguments + QStringList{"--pdf", first});
    QVERIFY(drawn.exitCode == 0);
    PAGES_OR_SKIP(pages, first);
    const QRegularExpressionMatch named = QRegularExpression(u"номер (\\d+)\\)"_s).match(pages.join(u'\n'));
    QVERIFY2(named.hasMatch(), qPrintable(pages.join(u'\n')));
    // The seed drawn is told on the command line too, as the options that repeat it.
    QVERIFY2(drawn.out.contains("--shuffle="_L1 + named.captured(1) + u' '), qPrintable(drawn.out));
    const Run given = RunProgram(arguments + QStringList{"--shuffle=" + named.captured(1), "--pdf", again});
    QVERIFY(given.exitCode == 0);
    QCOMPARE(given.out, QString());
    QCOMPARE(PageTexts(again), pages);
    QCOMPARE(NumbersDown(pages.back()), rows::ShuffledNumbers(Range(0, 79999), named.captured(1).toUInt(), 15));
}

// A file in a folder that does not exist, or under a file: nothing is
// written, and the message names the file.
void TestExportCommand::refusesAFileItCannotWrite_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("no such folder") << u"no-such-folder/table.pdf"_s;
    QTest::newRow("under a file") << u"plain-file/table.pdf"_s;
}

void TestExportCommand::refusesAFileItCannotWrite()
{
    QFETCH(QString, file);
    QFile plain(m_dir.filePath(u"plain-file"_s));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = m_dir.filePath(file);
    const Run run = RunProgram({"--export", "1..5", "--rows", "roman,maya", "--pdf", path});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(path), qPrintable(run.err));
    QVERIFY(!QFile::exists(path));
}

// Every id that --print --json gives names a row --rows takes.
void TestExportCommand::takesTheRowIdsOfPrintJson()
{
    QProcess print;
    print.start(QStringLiteral(XANTIRA_PROGRAM), {u"--print"_s, u"0"_s, u"--json"_s});
    QVERIFY(print.waitForFinished(60000));
    QStringList ids;
    for (const QJsonValue &row : QJsonDocument::fromJson(print.readAllStandardOutput()).object()[u"rows"_s].toArray())
        ids.append(row[u"id"_s].toString());
    QCOMPARE(ids.size(), 58);
    const QString file = m_dir.filePath(u"every-id.png"_s);
    const Run run = RunProgram({"--export", "0..3", "--rows", ids.join(u','), "--png", file});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY(!QImage(file).isNull());
}

Q_DECLARE_METATYPE(SpecialPlace)

// The disk fills in the first, the middle or the last bytes of the file: the
// program says so with the system's reason and exits 1, the file that was
// there stays as it was, and nothing else is left.
void TestExportCommand::aFullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("share"); // of the file that fits
    for (const char *format : {"pdf", "svg", "png"}) {
        QTest::addRow("%s, no room", format) << QString::fromLatin1(format) << 0.0;
        QTest::addRow("%s, room for half", format) << QString::fromLatin1(format) << 0.5;
        QTest::addRow("%s, one byte short", format) << QString::fromLatin1(format) << 1.0;
    }
}

void TestExportCommand::aFullDiskKeepsTheOldFile()
{
    QFETCH(QString, format);
    QFETCH(double, share);
    QTemporaryDir dir;
    const QString file = dir.filePath(u"table."_s + format);
    const QStringList arguments{"--export", "1..40", "--rows", "roman,maya,egyptian", "--" + format, file};
    QVERIFY(RunProgram(arguments).exitCode == 0);
    const qint64 size = QFileInfo(file).size();
    QFile before(file);
    QVERIFY(before.open(QIODevice::WriteOnly | QIODevice::Truncate));
    before.write("before");
    before.close();

    const Run run = RunProgram(arguments, share == 1.0 ? rlim_t(size - 1) : rlim_t(double(size) * share));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(u"не удалось записать"_s) && run.err.contains(u"File too large"_s), qPrintable(run.err));
    QFile after(file);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), QByteArray("before"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"table."_s + format});
}

// A FIFO, a device or a directory is refused before anything is drawn, and stays what it was.
void TestExportCommand::refusesAPlaceHoldingNoFile_data()
{
    QTest::addColumn<SpecialPlace>("kind");
    QTest::newRow("a FIFO") << SpecialPlace::Fifo;
    QTest::newRow("a link to a device") << SpecialPlace::DeviceLink;
    QTest::newRow("a directory") << SpecialPlace::Directory;
}

void TestExportCommand::refusesAPlaceHoldingNoFile()
{
    QFETCH(SpecialPlace, kind);
    QTemporaryDir dir;
    const QString place = dir.filePath(u"table.svg"_s);
    QVERIFY(MakeSpecialPlace(kind, place));
    const auto type = PlaceType(place);
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

    const Run run = RunProgram({"--export", "1..5", "--rows", "roman", "--svg", place});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(place) && run.err.contains(u"не обычный файл"_s), qPrintable(run.err));
    QCOMPARE(PlaceType(place), type);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
}

QTEST_GUILESS_MAIN(TestExportCommand)
#include "test_export_command.moc"
