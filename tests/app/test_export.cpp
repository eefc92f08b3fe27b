// SPDX-License-Identifier: GPL-3.0-or-later
// The sheets and the tables of numbers on paper and in pictures: what a PDF
// holds as read back by poppler's tools, that the signs travel as glyphs of
// embedded fonts or as outlines, the worksheet's two sides, and a picture of
// the sheets against the window's own drawing.
#include "app/export/export_dialog.h"
#include "app/export/range_table.h"
#include "app/export/sheet_export.h"
#include "app/window/numeral_sheets.h"
#include "rows/number_list.h"
#include "rows/row_readings.h"
#include "support/started_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(BlankSide)
Q_DECLARE_METATYPE(ExportFormat)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// The systems of the chart a teacher asks for first: a Latin-letter row, a
// picture row, two rows of the program's numeral fonts (one of them an
// invented script) and a second picture row.
const QStringList kFiveSystems{"roman", "maya", "egyptian", "klingon", "hieratic"};

std::vector<const rows::RowSpec *> RowsOf(const QStringList &ids)
{
    if (ids == QStringList{"all"})
        return rows::RowsInWindowOrder();
    std::vector<const rows::RowSpec *> rows;
    for (const QString &id : ids)
        rows.push_back(rows::FindRowById(id.toStdString()));
    return rows;
}

std::vector<int> Range(int first, int last)
{
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.push_back(n);
    return numbers;
}

// The standard output of a poppler tool, or a null string when it is not installed.
QString Poppler(const QString &tool, const QStringList &arguments)
{
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return {};
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

#define POPPLER_OR_SKIP(text, tool, ...)                                                                               \
    const QString text = Poppler(QStringLiteral(tool), __VA_ARGS__);                                                   \
    if (text.isNull())                                                                                                 \
        QSKIP(tool " is missing: install Debian's poppler-utils to read the PDFs back");

// The text of each page, as pdftotext reads it.
QStringList PageTexts(const QString &pdf)
{
    return Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split(u'\f', Qt::SkipEmptyParts);
}

// How many lines of the text are exactly the number: the cells of the number column.
int NumberCells(const QString &text, int n)
{
    return int(text.split(u'\n').count(QString::number(n)));
}

QString Save(const ExportDocument &document, const QTemporaryDir &dir, const QString &name, ExportFormat format)
{
    const QString path = dir.filePath(name);
    const ExportError error = ExportOutput::save(document, path, format);
    return error ? QString() : path;
}

} // namespace

class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pdfTable_data();
    void pdfTable();
    void pdfEmbedsTheNumeralFonts();
    void printerGetsThePagesOfTheFile();
    void worksheet_data();
    void worksheet();
    void worksheetPerSystem_data();
    void worksheetPerSystem();
    void svgHasOutlinesAndText();
    void sheetsPictureIsTheWindowsDrawing();
    void sheetsPdf();
    void windowActions_data();
    void windowActions();
    void tooLargeForTheFormat_data();
    void tooLargeForTheFormat();
    void dialogAsksForTheTable();
    void dialogShufflesAndSamples();
    void dialogKeepsItsChoices();

private:
    QTemporaryDir m_dir;
};

void TestExport::initTestCase()
{
    // The dialog's kept choices go where tests keep theirs, and start afresh.
    QStandardPaths::setTestModeEnabled(true);
    QSettings(u"xantira"_s, u"xantira"_s).remove(u"export"_s);
    QVERIFY(m_dir.isValid());
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestExport::pdfTable_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("pageSize"); // as pdfinfo gives it, in points

    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QTest::newRow("five systems, A4 portrait") << kFiveSystems << 1 << 100 << russian << u"595 x 842 pts (A4)"_s;
    QTest::newRow("Letter where inches are used")
        << kFiveSystems << 1 << 60 << QLocale(QLocale::English, QLocale::UnitedStates) << u"612 x 792 pts (letter)"_s;
    QTest::newRow("every system, landscape in parts")
        << QStringList{"all"} << 0 << 40 << russian << u"842 x 595 pts (A4)"_s;
}

// Every number has its one cell, every page repeats the captions of its
// systems and says its place among all pages.
void TestExport::pdfTable()
{
    QFETCH(QStringList, rows);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QLocale, locale);
    QFETCH(QString, pageSize);
    QLocale::setDefault(locale);
    const RangeTable table({Range(first, last), RowsOf(rows), std::nullopt});
    const QString pdf = Save(table, m_dir, u"table.pdf"_s, ExportFormat::Pdf);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QVERIFY(!pdf.isEmpty());

    POPPLER_OR_SKIP(info, "pdfinfo", {pdf});
    QVERIFY2(info.contains(u"Page size:       "_s + pageSize), qPrintable(info));
    const QStringList pages = PageTexts(pdf);
    QVERIFY2(info.contains(u"Pages:           %1\n"_s.arg(pages.size())), qPrintable(info));
    QVERIFY(pages.size() > 1);

    const QString all = pages.join(u'\n');
    for (int n = first; n <= last; ++n)
        QVERIFY2(NumberCells(all, n) >= 1, qPrintable(QString::number(n)));
    int partsSeen = 0;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QString &page = pages[i];
        QVERIFY2(page.contains(u"Страница %1 из %2"_s.arg(i + 1).arg(pages.size())), qPrintable(page));
        QVERIFY2(page.contains(QRegularExpression(u"(^|\\s)Число\\s"_s)), qPrintable(page));
        if (page.contains(u"часть "_s))
            ++partsSeen;
    }
    if (rows == QStringList{"all"}) {
        QCOMPARE(partsSeen, pages.size());
        // Every caption of the window is there as real text, if broken over
        // lines; pdftotext joins a word broken at its hyphen without it.
        const QString unbroken = QString(all).remove(u'-');
        for (const rows::RowSpec *row : rows::RowsInWindowOrder()) {
            for (const QString &word : QString::fromStdString(rows::OutsideCaption(*row)).split(u' '))
                QVERIFY2(unbroken.contains(QString(word).remove(u'-')), qPrintable(word));
        }
    } else {
        QCOMPARE(partsSeen, 0);
        for (int n = first; n <= last; ++n)
            QCOMPARE(NumberCells(all, n), 1);
        for (const QString &page : pages) {
            for (const char *caption : {"Римские", "Египетский", "Клингон", "Иератический", "Майя"})
                QVERIFY2(page.contains(QString::fromUtf8(caption)), caption);
        }
        QVERIFY(all.contains(u"\nXLII\n"_s));
    }
}

// The signs of the program's own numeral fonts are glyphs of fonts the PDF
// carries, not outlines: a printer draws them at its own resolution.
void TestExport::pdfEmbedsTheNumeralFonts()
{
    const RangeTable table({Range(1, 30), RowsOf({"egyptian", "klingon", "dni", "arabic"}), std::nullopt});
    const QString pdf = Save(table, m_dir, u"fonts.pdf"_s, ExportFormat::Pdf);
    POPPLER_OR_SKIP(fonts, "pdffonts", {pdf});
    for (const char *family : {"Selko08b", "Selko08d", "Selko08c", "Selko08 "}) {
        const QStringList lines = fonts.split(u'\n').filter(QString::fromLatin1(family));
        QVERIFY2(lines.size() == 1, qPrintable(fonts));
        QVERIFY2(lines.front().simplified().contains(u" yes "_s), qPrintable(lines.front())); // embedded
    }
}

// A printer draws at its own resolution: its pages are those of the file,
// and it gets lines, not a picture of each cell.
void TestExport::printerGetsThePagesOfTheFile()
{
    const RangeTable table({Range(1, 60), RowsOf(kFiveSystems), BlankSide::Numerals});
    const QString file = Save(table, m_dir, u"file.pdf"_s, ExportFormat::Pdf);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_dir.filePath(u"printed.pdf"_s));
    printer.setPageLayout(table.preferredPageLayout());
    QVERIFY(ExportOutput::printPages(table, printer));
    POPPLER_OR_SKIP(info, "pdfinfo", {printer.outputFileName()});
    const QStringList printed = PageTexts(printer.outputFileName());
    const QStringList saved = PageTexts(file);
    QVERIFY(printed.size() > 2);
    QCOMPARE(printed.size(), saved.size());
    const QStringList images = Poppler(u"pdfimages"_s, {u"-list"_s, printer.outputFileName()}).split(u'\n');
    QVERIFY2(images.filter(u"image"_s).filter(u"1200"_s).isEmpty(), qPrintable(images.join(u'\n')));
    // The same numbers on each page; the printer has the signs as outlines, not text.
    for (qsizetype i = 0; i < saved.size(); ++i) {
        for (int n = 1; n <= 60; ++n)
            QCOMPARE(NumberCells(printed[i], n), NumberCells(saved[i], n));
    }
}

void TestExport::worksheet_data()
{
    QTest::addColumn<BlankSide>("blank");
    QTest::newRow("write the numerals") << BlankSide::Numerals;
    QTest::newRow("read the numerals") << BlankSide::Numbers;
}

// The learner's pages hold no answers; the answer pages hold them all.
void TestExport::worksheet()
{
    QFETCH(BlankSide, blank);
    const RangeTable table({Range(40, 80), RowsOf({"roman", "maya"}), blank});
    const QString pdf = Save(table, m_dir, u"worksheet.pdf"_s, ExportFormat::Pdf);
    QVERIFY(!pdf.isEmpty());
    POPPLER_OR_SKIP(info, "pdfinfo", {pdf});
    QString learner;
    QString answers;
    for (const QString &page : PageTexts(pdf))
        (page.contains(u"Ответы"_s) ? answers : learner) += page;
    QVERIFY(!learner.isEmpty());
    QVERIFY(!answers.isEmpty());
    QVERIFY(learner.contains(u"Имя:"_s));
    const QString roman = u"\nLXXIX\n"_s; // 79
    QVERIFY(answers.contains(roman));
    QCOMPARE(learner.contains(roman), blank == BlankSide::Numbers);
    for (int n = 40; n <= 80; ++n) {
        QCOMPARE(NumberCells(answers, n), 1);
        QCOMPARE(NumberCells(learner, n), blank == BlankSide::Numerals ? 1 : 0);
    }
}

void TestExport::worksheetPerSystem_data()
{
    QTest::addColumn<BlankSide>("blank");
    QTest::newRow("write the numerals") << BlankSide::Numerals;
    QTest::newRow("read the numerals") << BlankSide::Numbers;
}

// A sheet per system, its numbers shuffled: each learner's page shows one
// system only, and its answers, naming the seed, come in the same order.
void TestExport::worksheetPerSystem()
{
    QFETCH(BlankSide, blank);
    const std::vector<int> numbers = rows::ShuffledNumbers(Range(1, 20), 7, 20);
    QVERIFY(numbers != Range(1, 20));
    const RangeTable table({numbers, RowsOf({"roman", "maya"}), blank, true, 7});
    const QString pdf = Save(table, m_dir, u"per-system.pdf"_s, ExportFormat::Pdf);
    POPPLER_OR_SKIP(info, "pdfinfo", {pdf});
    const QStringList pages = PageTexts(pdf);
    QCOMPARE(pages.size(), 4);
    const QString roman = u"Римские цифры"_s;
    const QString maya = u"Майя"_s;
    const QString xvii = u"\nXVII\n"_s;
    for (int page = 0; page < 4; ++page) {
        const bool answers = page >= 2;
        const QString &text = pages[page];
        QCOMPARE(text.contains(u"Ответы (числа перемешаны, номер 7)"_s), answers);
        QCOMPARE(text.contains(u"Имя:"_s), !answers);
        QVERIFY2(text.contains(page % 2 == 0 ? roman : maya), qPrintable(text));
        QVERIFY2(!text.contains(page % 2 == 0 ? maya : roman), qPrintable(text));
        QCOMPARE(text.contains(xvii), page == 2 || (page == 0 && blank == BlankSide::Numbers));
    }
    // The numbers down the page, in the drawn order, where the sheet shows them.
    const auto order = [](const QString &text) {
        std::vector<int> found;
        for (const QString &line : text.split(u'\n')) {
            bool number = false;
            const int n = line.toInt(&number);
            if (number && n >= 1 && n <= 20)
                found.push_back(n);
        }
        return found;
    };
    QCOMPARE(order(pages[2]), numbers);
    if (blank == BlankSide::Numerals)
        QCOMPARE(order(pages[0]), numbers);
}

// SVG names no glyphs of fonts it cannot carry: the signs are paths, the
// captions and numbers text.
void TestExport::svgHasOutlinesAndText()
{
    const RangeTable table({Range(1, 12), RowsOf(kFiveSystems), std::nullopt});
    const QString svg = Save(table, m_dir, u"table.svg"_s, ExportFormat::Svg);
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int paths = 0;
    int images = 0;
    QStringList texts;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"path")
            ++paths;
        else if (xml.name() == u"image")
            ++images;
        else if (xml.name() == u"text")
            texts.append(xml.readElementText());
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY2(!texts.contains(QString()), "a text element without text: a glyph run that SVG lost");
    QVERIFY(texts.contains(u"Египетский"_s));
    QVERIFY(texts.contains(u"12"_s));
    QVERIFY(paths >= 12 * 3);  // the signs of the three text rows
    QVERIFY(images >= 12 * 2); // the picture rows
    QVERIFY(QSvgRenderer(svg).isValid());
}

// The picture of the sheets is, pixel for pixel, what the window shows on each sheet.
void TestExport::sheetsPictureIsTheWindowsDrawing()
{
    StartedWindow started;
    started.type(u"1984"_s);
    auto &sheets = const_cast<NumeralSheets &>(started.window->sheets());
    const QString png = Save(SheetsDocument(sheets, u"1984"_s), m_dir, u"sheets.png"_s, ExportFormat::Png);
    QImage picture(png);
    QVERIFY(!picture.isNull());
    picture = picture.convertToFormat(QImage::Format_RGB32);
    for (int tab : {1, 2}) {
        started.showSheet(tab);
        const QImage window = sheets.tabs()->widget(tab - 1)->grab(SheetsDocument::SheetArea()).toImage();
        const QImage part = picture.copy(QRect(SheetsDocument::PicturePlace(tab), SheetsDocument::SheetArea().size()));
        QCOMPARE(part, window.convertToFormat(QImage::Format_RGB32));
    }
}

// The sheets as the window draws them, a page to each: its signs from the
// program's own font data are outlines, which no font embedding can replace.
void TestExport::sheetsPdf()
{
    StartedWindow started;
    started.type(u"1984"_s);
    auto &sheets = const_cast<NumeralSheets &>(started.window->sheets());
    const QString pdf = Save(SheetsDocument(sheets, u"1984"_s), m_dir, u"sheets.pdf"_s, ExportFormat::Pdf);
    POPPLER_OR_SKIP(info, "pdfinfo", {pdf});
    QVERIFY2(info.contains(u"Pages:           2\n"_s), qPrintable(info));
    QVERIFY2(info.contains(u"842 x 595 pts"_s), qPrintable(info));
    const QStringList pages = PageTexts(pdf);
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages[0].contains(u"Число 1984"_s));
    QVERIFY(pages[0].contains(u"MCMLXXXIV"_s));
    QVERIFY(pages[0].contains(u"Египетский"_s));
    QVERIFY(pages[1].contains(u"Клингон"_s));
    // The text rows stay vector drawings: the only images are those of the four picture rows.
    const QStringList images = Poppler(u"pdfimages"_s, {u"-list"_s, pdf}).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(images.size() - 2, 4);
}

void TestExport::windowActions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("print") << u"print"_s << QKeySequence(u"Ctrl+P"_s);
    QTest::newRow("save as") << u"saveAs"_s << QKeySequence(u"Ctrl+S"_s);
    QTest::newRow("table of numbers") << u"exportTable"_s << QKeySequence(u"Ctrl+T"_s);
}

void TestExport::windowActions()
{
    QFETCH(QString, name);
    QFETCH(QKeySequence, keys);
    StartedWindow started;
    const QAction *action = started.child<QAction>(name);
    QVERIFY(action);
    QCOMPARE(action->shortcut(), keys);
    QVERIFY(action->text().endsWith(u'…'));
    QVERIFY(started.window->sheets().actions().contains(action));
}

void TestExport::tooLargeForTheFormat_data()
{
    QTest::addColumn<int>("numbers");
    QTest::addColumn<int>("rows");
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<bool>("refused");
    QTest::newRow("PDF of 10000 numbers in 5 systems") << 10000 << 5 << ExportFormat::Pdf << false;
    QTest::newRow("PDF of every number") << 80000 << 1 << ExportFormat::Pdf << true;
    QTest::newRow("PNG of 200 numbers in 5 systems") << 200 << 5 << ExportFormat::Png << false;
    QTest::newRow("SVG of 100 numbers in all systems") << 100 << 58 << ExportFormat::Svg << true;
}

void TestExport::tooLargeForTheFormat()
{
    QFETCH(int, numbers);
    QFETCH(int, rows);
    QFETCH(ExportFormat, format);
    QFETCH(bool, refused);
    const TableRequest request{Range(0, numbers - 1), RowsOf({"all"}), std::nullopt};
    TableRequest sized = request;
    sized.rows.resize(std::size_t(rows));
    const QString said = RangeTable::TooLarge(sized, format);
    QCOMPARE(!said.isEmpty(), refused);
    if (refused)
        QVERIFY2(said.contains(QString::number(RangeTable::CellLimit(format))), qPrintable(said));
}

void TestExport::dialogAsksForTheTable()
{
    ExportDialog dialog(1984);
    std::optional<TableRequest> request = dialog.request();
    QVERIFY(request);
    QCOMPARE(request->numbers.size(), 100u);
    QCOMPARE(request->numbers.front(), 1984);
    QStringList ids;
    for (const rows::RowSpec *row : request->rows)
        ids.append(QString::fromLatin1(row->id));
    QStringList expected = kFiveSystems;
    ids.sort();
    expected.sort();
    QCOMPARE(ids, expected);
    QVERIFY(!request->worksheet);

    dialog.findChildren<QRadioButton *>().at(1)->setChecked(true);
    dialog.findChild<QLineEdit *>(u"exportList"_s)->setText(u"3, 1"_s);
    request = dialog.request();
    QVERIFY(request);
    QCOMPARE(request->numbers, (std::vector{3, 1}));

    auto *systems = dialog.findChild<QListWidget *>(u"exportSystems"_s);
    for (int i = 0; i < systems->count(); ++i)
        systems->item(i)->setCheckState(Qt::Unchecked);
    QVERIFY(!dialog.request());
    QVERIFY(!dialog.findChild<QLabel *>(u"exportProblem"_s)->text().isEmpty());
}

void TestExport::dialogShufflesAndSamples()
{
    ExportDialog dialog(100);
    dialog.findChild<QSpinBox *>(u"exportSeed"_s)->setValue(5);
    dialog.findChild<QCheckBox *>(u"exportShuffle"_s)->setChecked(true);
    std::optional<TableRequest> request = dialog.request();
    QVERIFY(request);
    QCOMPARE(request->numbers, rows::ShuffledNumbers(Range(100, 199), 5, 100));
    QCOMPARE(request->shuffleSeed, std::optional<std::uint32_t>(5));

    dialog.findChild<QCheckBox *>(u"exportSample"_s)->setChecked(true);
    dialog.findChild<QSpinBox *>(u"exportSampleSize"_s)->setValue(12);
    request = dialog.request();
    QVERIFY(request);
    QCOMPARE(request->numbers, rows::ShuffledNumbers(Range(100, 199), 5, 12));
    QVERIFY(!request->sheetPerSystem);
    dialog.findChild<QCheckBox *>(u"exportWorksheet"_s)->setChecked(true);
    dialog.findChild<QCheckBox *>(u"exportSheetPerSystem"_s)->setChecked(true);
    QVERIFY(dialog.request()->sheetPerSystem);
}

// A table made (here sent to the printer, whose dialog is closed unused)
// leaves its choices for the next dialog; the range follows the box.
void TestExport::dialogKeepsItsChoices()
{
    {
        ExportDialog dialog(100);
        auto *systems = dialog.findChild<QListWidget *>(u"exportSystems"_s);
        for (int i = 0; i < systems->count(); ++i)
            systems->item(i)->setCheckState(i == 3 ? Qt::Checked : Qt::Unchecked);
        dialog.findChild<QCheckBox *>(u"exportWorksheet"_s)->setChecked(true);
        dialog.findChild<QComboBox *>(u"exportBlankSide"_s)->setCurrentIndex(1);
        dialog.findChild<QCheckBox *>(u"exportSheetPerSystem"_s)->setChecked(true);
        dialog.findChild<QCheckBox *>(u"exportSample"_s)->setChecked(true);
        QTimer::singleShot(0, [] {
            if (QWidget *printing = QApplication::activeModalWidget())
                printing->close();
        });
        dialog.print();
    }
    ExportDialog again(2000);
    const std::optional<TableRequest> request = again.request();
    QVERIFY(request);
    QCOMPARE(request->rows.size(), 1u);
    QCOMPARE(request->worksheet, std::optional(BlankSide::Numbers));
    QVERIFY(request->sheetPerSystem);
    QCOMPARE(request->numbers.size(), 20u);
    QVERIFY(std::ranges::all_of(request->numbers, [](int n) { return n >= 2000 && n < 2100; }));
    QSettings(u"xantira"_s, u"xantira"_s).remove(u"export"_s);
}

QTEST_MAIN(TestExport)
#include "test_export.moc"
