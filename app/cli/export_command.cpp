// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/export_command.h"

#include "app/cli/arguments.h"
#include "app/cli/output.h"
#include "app/export/range_table.h"
#include "app/language/language.h"
#include "app/language/option_value.h"
#include "app/widgets/qt_text.h"
#include "app/widgets/window_fonts.h"
#include "numerals/translate.h"
#include "rows/number_list.h"
#include "rows/row_readings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QRandomGenerator>

#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
using rows::FindRowById;
using rows::RowsInWindowOrder;
using rows::RowSpec;

namespace app {

namespace {

class ExportCommand
{
    Q_DECLARE_TR_FUNCTIONS(ExportCommand)

public:
    static QString unknownRow(const QString &id)
    {
        return tr("нет строки «%1»: строки называют их id из вывода xantira --print 0 --json или all").arg(id);
    }
    static QString rowTwice(const QString &id) { return tr("строка «%1» указана дважды").arg(id); }
    static QString optionTwice(const QString &name) { return tr("параметр %1 указан дважды").arg(name); }
    static QString needsValue(const QString &name) { return tr("после %1 нужно значение").arg(name); }
    static QString unknownOption(const QString &arg) { return tr("неизвестный параметр «%1» для --export").arg(arg); }
    static QString oneFormat() { return tr("нужен ровно один из --pdf, --svg и --png с именем файла"); }
    static QString noRows() { return tr("нужен --rows: какие системы войдут в таблицу"); }
    static QString badWorksheet(const QString &value)
    {
        return tr("--worksheet=%1: бывает write (запишите числа цифрами) или read (прочитайте числа)").arg(value);
    }
    static QString badSample(const QString &value)
    {
        return tr("--sample=%1: сколько чисел взять наугад — число от 1 до %2")
            .arg(value, QString::number(rows::kLargestSeed));
    }
    static QString drawnSeed(std::uint32_t seed)
    {
        return tr("числа перемешаны, номер %1: --shuffle=%1 повторит их порядок\n").arg(seed);
    }
    static QString badSeed(const QString &value)
    {
        return tr("--shuffle=%1: номер перемешивания — число от 0 до %2")
            .arg(value, QString::number(rows::kLargestSeed));
    }
    static QString sheetsWithoutWorksheet() { return tr("--sheet-per-system бывает только вместе с --worksheet"); }
};

struct ExportOptions {
    QString numbers;
    QString rows;
    QString file;
    std::optional<ExportFormat> format;
    std::optional<BlankSide> worksheet;
    std::optional<int> sample; // how many numbers to draw at random
    bool shuffle = false;
    std::optional<std::uint32_t> seed; // of the shuffle or the sample; drawn when not given
    bool sheetPerSystem = false;
    QString error;
};

struct FormatOption {
    std::string_view name;
    ExportFormat format;
};

constexpr FormatOption kFormats[] = {
    {"--pdf", ExportFormat::Pdf},
    {"--svg", ExportFormat::Svg},
    {"--png", ExportFormat::Png},
};

// An argument as a message repeats it.
QString Echoed(std::string_view text)
{
    return QString::fromStdString(Escaped(text));
}

// Takes the value of an option given as "--name value" or "--name=value".
// False when argv[i] is not that option.
bool TakeValue(std::string_view name, int argc, char *argv[], int &i, QString &value, QString &error)
{
    const OptionValue taken = TakeOptionValue(name, argc, argv, i);
    if (!taken.given)
        return false;
    if (!value.isNull())
        error = ExportCommand::optionTwice(ArgumentText(name));
    else if (taken.value)
        value = ArgumentText(*taken.value);
    else
        error = ExportCommand::needsValue(ArgumentText(name));
    return true;
}

bool TakeWorksheet(std::string_view arg, ExportOptions &options)
{
    const OptionValue taken = TakeAttachedValue("--worksheet", arg);
    if (!taken.given)
        return false;
    if (options.worksheet) {
        options.error = ExportCommand::optionTwice(QStringLiteral("--worksheet"));
        return true;
    }
    const std::string_view value = taken.value.value_or("write");
    if (value == "write")
        options.worksheet = BlankSide::Numerals;
    else if (value == "read")
        options.worksheet = BlankSide::Numbers;
    else
        options.error = ExportCommand::badWorksheet(Echoed(value));
    return true;
}

// A whole number from first to last, in decimal digits alone.
std::optional<int> WholeNumber(std::string_view text, int first, int last)
{
    int value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    if (text.empty() || fault != std::errc() || stop != end || value < first || value > last)
        return std::nullopt;
    return value;
}

bool TakeSample(int argc, char *argv[], int &i, ExportOptions &options)
{
    const OptionValue taken = TakeOptionValue("--sample", argc, argv, i);
    if (!taken.given)
        return false;
    if (options.sample)
        options.error = ExportCommand::optionTwice(QStringLiteral("--sample"));
    else if (!taken.value)
        options.error = ExportCommand::needsValue(QStringLiteral("--sample"));
    else if (!(options.sample = WholeNumber(*taken.value, 1, rows::kLargestSeed)))
        options.error = ExportCommand::badSample(Echoed(*taken.value));
    return true;
}

bool TakeShuffle(std::string_view arg, ExportOptions &options)
{
    const OptionValue taken = TakeAttachedValue("--shuffle", arg);
    if (!taken.given)
        return false;
    if (options.shuffle) {
        options.error = ExportCommand::optionTwice(QStringLiteral("--shuffle"));
        return true;
    }
    options.shuffle = true;
    if (!taken.value)
        return true;
    if (const std::optional<int> seed = WholeNumber(*taken.value, 0, rows::kLargestSeed))
        options.seed = std::uint32_t(*seed);
    else
        options.error = ExportCommand::badSeed(Echoed(*taken.value));
    return true;
}

bool TakeSheetPerSystem(std::string_view arg, ExportOptions &options)
{
    if (arg != "--sheet-per-system")
        return false;
    if (options.sheetPerSystem)
        options.error = ExportCommand::optionTwice(QStringLiteral("--sheet-per-system"));
    options.sheetPerSystem = true;
    return true;
}

bool TakeFormat(int argc, char *argv[], int &i, ExportOptions &options)
{
    for (const FormatOption &format : kFormats) {
        QString file;
        if (!TakeValue(format.name, argc, argv, i, file, options.error))
            continue;
        if (options.format)
            options.error = ExportCommand::oneFormat();
        options.format = format.format;
        options.file = file;
        return true;
    }
    return false;
}

ExportOptions ParseExportOptions(int argc, char *argv[])
{
    ExportOptions options;
    QString language; // chosen before the export runs; checked here as the other commands check it
    for (int i = 1; i < argc && options.error.isEmpty(); ++i) {
        const std::string_view arg = argv[i];
        if (TakeValue("--export", argc, argv, i, options.numbers, options.error)
            || TakeValue("--rows", argc, argv, i, options.rows, options.error) || TakeWorksheet(arg, options)
            || TakeSample(argc, argv, i, options) || TakeShuffle(arg, options) || TakeSheetPerSystem(arg, options)
            || TakeFormat(argc, argv, i, options) || TakeValue("--lang", argc, argv, i, language, options.error))
            continue;
        options.error = ExportCommand::unknownOption(Echoed(arg));
    }
    if (!options.error.isEmpty())
        return options;
    if (!language.isNull() && !LanguageNamed(language.toStdString()))
        options.error = FromUtf8(
            numerals::Filled(numerals::Translated("CommandLine", "неизвестный язык %1: --lang берёт ru или en"),
                             {Shown(language.toStdString())}));
    else if (!options.format || options.file.isEmpty())
        options.error = ExportCommand::oneFormat();
    else if (options.rows.isNull())
        options.error = ExportCommand::noRows();
    else if (options.sheetPerSystem && !options.worksheet)
        options.error = ExportCommand::sheetsWithoutWorksheet();
    return options;
}

std::vector<const RowSpec *> ChosenRows(const QString &list, QString &error)
{
    if (list.trimmed() == u"all")
        return RowsInWindowOrder();
    std::vector<const RowSpec *> rows;
    for (const QString &item : list.split(u',')) {
        const QString id = item.trimmed();
        const RowSpec *row = FindRowById(id.toStdString());
        if (!row) {
            error = ExportCommand::unknownRow(Echoed(id.toStdString()));
            return {};
        }
        if (std::ranges::find(rows, row) != rows.end()) {
            error = ExportCommand::rowTwice(Echoed(id.toStdString()));
            return {};
        }
        rows.push_back(row);
    }
    return rows;
}

// Qt looks for a Wayland display in the runtime directory even for the
// offscreen platform, and warns where XDG_RUNTIME_DIR is not set; the export
// needs no such directory.
void QuietAboutRuntimeDirectory(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const QtMessageHandler qtHandler = qInstallMessageHandler(nullptr);
    if (!message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR"))
        qtHandler(type, context, message);
}

// The table is drawn by widgets, which need an application object; no
// window is shown, so it runs on the offscreen platform whatever the display.
// It exists before the first message, so that each speaks the language chosen.
std::unique_ptr<QApplication> OffscreenApplication()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char name[] = "xantira";
    static char *qtArgv[] = {name, nullptr};
    const QtMessageHandler before = qInstallMessageHandler(QuietAboutRuntimeDirectory);
    auto application = std::make_unique<QApplication>(qtArgc, qtArgv);
    qInstallMessageHandler(before);
    // The language was chosen before the application object existed: its tr() learns it only now.
    app::UseLanguage(app::CurrentLanguage());
    UseWindowFontForApplication();
    return application;
}

int WriteTable(TableRequest request, const QString &file, ExportFormat format)
{
    const RangeTable table(std::move(request));
    if (const QString tooCostly = table.tooCostly(format); !tooCostly.isEmpty())
        return Fail(tooCostly.toStdString());
    const ExportError error = ExportOutput::save(table, file, format);
    return error ? Fail(error->toStdString(), kFailed) : 0;
}

bool AsksForExport(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (TakeOptionValue("--export", argc, argv, i).given)
            return true;
    }
    return false;
}

} // namespace

std::optional<int> RunExportCommand(int argc, char *argv[])
{
    if (!AsksForExport(argc, argv))
        return std::nullopt;
    const std::unique_ptr<QApplication> application = OffscreenApplication();
    const ExportOptions options = ParseExportOptions(argc, argv);
    if (!options.error.isEmpty())
        return FailWithUsage(options.error.toStdString());
    std::string listError;
    TableRequest request{
        rows::ParseNumberList(View(options.numbers), listError), {}, options.worksheet, options.sheetPerSystem};
    QString error = FromUtf8(listError);
    // A sample comes in the order it was drawn in, as the dialog draws it.
    std::optional<std::uint32_t> drawnSeed;
    if (options.sample || options.shuffle) {
        if (!options.seed)
            drawnSeed = QRandomGenerator::global()->bounded(rows::kLargestSeed + 1);
        const std::uint32_t seed = options.seed ? *options.seed : *drawnSeed;
        request.numbers = rows::ShuffledNumbers(std::move(request.numbers), seed, options.sample);
        request.shuffleSeed = seed;
    }
    if (error.isEmpty())
        request.rows = ChosenRows(options.rows, error);
    if (!error.isEmpty())
        return Fail(error.toStdString());
    if (const QString refusal = ExportOutput::Refusal(options.file); !refusal.isEmpty())
        return Fail(refusal.toStdString());
    if (const QString tooLarge = RangeTable::TooLarge(request, *options.format); !tooLarge.isEmpty())
        return Fail(tooLarge.toStdString());
    if (const int status = WriteTable(std::move(request), options.file, *options.format); status != 0 || !drawnSeed)
        return status;
    // A seed drawn here is told, for the same order to be made again.
    return Emit(ExportCommand::drawnSeed(*drawnSeed).toStdString());
}

} // namespace app
