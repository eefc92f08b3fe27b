// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export/range_table.h"

#include "app/export/export_devices.h"
#include "app/export/picture_cells.h"
#include "app/export/table_cells.h"
#include "app/widgets/qt_text.h"
#include "app/widgets/window_fonts.h"
#include "app/widgets/window_layout.h"
#include "rows/row_readings.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <limits>
#include <numeric>

using rows::RowSpec;

namespace {

// Lays out a column of numbers and a column for each requested row, and paints them over pages or
// as one picture. The constructor measures the column widths once, and all later layout rests on
// them. A section is one titled table, a band is a run of its columns that shares a page width,
// and a page is a run of numbers within one band. Measuring and painting work out sections and
// bands with the same functions, so their indexes and heights have to agree. The painting steps
// hand each other the y at which the next one starts.
constexpr int kPadding = 6; // inside every cell, left and right
// Four pixels more than a row of the window; paintRow shares them out above and below the drawing.
constexpr int kRowHeight = app::layout::kRowHeight + 4;
constexpr int kMinCellWidth = 40;
constexpr int kWritingWidth = 110; // a blank cell takes a number or a numeral written by hand
constexpr int kTitleHeight = 30;
constexpr int kNameLineHeight = 28;
constexpr int kTopGap = 8;
constexpr int kFooterHeight = 24;
constexpr int kSectionGap = 32; // between a worksheet and its answers in one picture
constexpr int kMinPictureWidth = 480;
constexpr int kLargestZoomedSide = 16000;
// A table a little wider than the paper is drawn smaller, down to this
// share, rather than turned or cut into parts.
constexpr qreal kSmallestScale = 0.8;
constexpr QColor kGridColour(150, 150, 150);
constexpr QColor kHeaderGround(236, 240, 248);
constexpr QColor kFooterColour(96, 96, 96);

QFont TableFont(int pixels, bool bold = false)
{
    return PixelFont(WindowBaseFont().family(), pixels, bold);
}

// Built on the first call and kept until the program ends, as are the two fonts below, so a later
// change of the window's font does not reach them.
const QFont &CaptionFont()
{
    static const QFont font = TableFont(app::layout::kCaptionPixels, true);
    return font;
}

const QFont &NumberFont()
{
    static const QFont font = TableFont(16);
    return font;
}

const QFont &FooterFont()
{
    static const QFont font = TableFont(10);
    return font;
}

// The widest word of a caption, which the header does not break.
int WidestWord(const QString &caption, const QFontMetrics &metrics)
{
    int widest = 0;
    for (const QString &word : caption.split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

// Shared by CaptionHeight and paintHeader: captions must be measured with the same wrapping they
// are drawn with.
constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

int CaptionHeight(const QString &caption, int width)
{
    // The 1000 is only room to wrap downwards; the height returned is what the wrapped lines take.
    return QFontMetrics(CaptionFont()).boundingRect(QRect(0, 0, width, 1000), kCaptionFlags, caption).height();
}

// Counts what a writer writes, and keeps none of it.
class CountingDevice : public QIODevice
{
public:
    // Open from the start, since a writer needs a device it can write to.
    CountingDevice() { open(WriteOnly); }
    qint64 counted() const { return m_counted; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 size) override
    {
        // Reports every byte as written, so the writer carries on as if to a real file.
        m_counted += size;
        return size;
    }

private:
    qint64 m_counted = 0;
};

// The SVG of one cell, without the document round it.
qint64 SvgBytes(const TableCells &cells, int n, int width)
{
    const ExportDevices *devices = ExportDevices::Loaded();
    // Without the module a cell counts as nothing, and the estimate in cost() keeps only its share
    // for each row.
    if (!devices)
        return 0;
    CountingDevice counter;
    const std::unique_ptr<QPaintDevice> svg = devices->svg(counter, {.size = QSize(width, kRowHeight)});
    QPainter painter(svg.get());
    // What has been written by the time the painter is open does not belong to the cell and is
    // taken off at the end.
    const qint64 empty = counter.counted();
    cells.paint(painter, n, QPoint(0, 0), width, TextDrawing::Outlines);
    // The generator may hold its output back until painting ends, so the count is read only after
    // this.
    painter.end();
    return counter.counted() - empty;
}

// Every row of the table, numbers and grid besides the cells, takes no more in an SVG.
constexpr qint64 kSvgRowBytes = 4096;

} // namespace

// Columns stand in the order of the requested rows; bands and a section's system refer to them by
// that index.
struct RangeTable::Column {
    QString caption;
    TableCells cells;
    int width = 0; // padding included
};

// Holds indexes into the lists that sections() and bandsOf() return, so paintPages must rebuild
// both lists exactly as pages() did.
struct RangeTable::Page {
    std::size_t section = 0;
    std::size_t band = 0;
    std::size_t first = 0; // of the numbers
    std::size_t count = 0;
    qreal scale = 1; // a band wider than the paper is drawn smaller
};

RangeTable::RangeTable(TableRequest request)
    : m_request(std::move(request))
{
    // Comes before any measuring: widths taken without these fonts would not fit the text drawn
    // with them.
    m_fonts.RegisterMissing(QFontDatabase::families());
    const QFontMetrics captionMetrics(CaptionFont());
    const QFontMetrics numberMetrics(NumberFont());
    const bool blankNumbers = m_request.worksheet == BlankSide::Numbers;
    const bool blankNumerals = m_request.worksheet == BlankSide::Numerals;

    // Measuring needs each number once, while the request keeps its order and repeats. For 5, 7, 5
    // two numbers are measured and three rows are drawn.
    std::vector<int> distinct = m_request.numbers;
    std::ranges::sort(distinct);
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());

    int widestNumber = captionMetrics.horizontalAdvance(FromUtf8(rows::NumberCaption()));
    for (int n : distinct)
        widestNumber = std::max(widestNumber, numberMetrics.horizontalAdvance(QString::number(n)));
    // A widest number of 30 pixels gives 30 + 12 = 42; when the numbers are to be filled in, the
    // writing width wins and gives 110 + 12 = 122. The width holds for every section, answers
    // included.
    m_numberWidth = std::max(widestNumber, blankNumbers ? kWritingWidth : 0) + 2 * kPadding;

    for (const RowSpec *row : m_request.rows) {
        Column column{CaptionOf(*row), TableCells(*row), 0};
        const int ink = column.cells.ink(distinct);
        // The widest need decides: ink of 25 and a longest word of 33 fall below the minimum of
        // 40, so the column is 40 + 12 = 52 wide, or 122 when numerals are to be written in.
        column.width = std::max({ink, WidestWord(column.caption, captionMetrics), kMinCellWidth,
                                 blankNumerals ? kWritingWidth : 0})
                       + 2 * kPadding;
        m_columns.push_back(std::move(column));
    }
}

// Takes back the fonts the constructor registered, so all painting has to be done while the table
// lives.
RangeTable::~RangeTable()
{
    m_fonts.RemoveRegistered();
}

qsizetype RangeTable::CellLimit(ExportFormat format)
{
    return format == ExportFormat::Pdf ? 50000 : 1000;
}

// Works from the request alone, so it can be asked before a table is built and measured. An empty
// string means the size is accepted, and a count equal to the limit still is: 600 numbers in 2
// systems make 1200 cells, which suit a PDF but not a PNG or SVG.
QString RangeTable::TooLarge(const TableRequest &request, ExportFormat format)
{
    const auto numbers = qsizetype(request.numbers.size());
    const auto rows = qsizetype(request.rows.size());
    if (numbers * rows <= CellLimit(format))
        return {};
    return tr("таблица из %1 чисел и %2 систем — это %3 клеток, а в %4 помещается не больше %5")
        .arg(numbers)
        .arg(rows)
        .arg(numbers * rows)
        .arg(FormatName(format))
        .arg(CellLimit(format));
}

// Estimates bytes in a different way for each format: a PNG by its pixels in memory, an SVG by
// sample cells. A PDF counts as nothing here, which leaves CellLimit as its bound.
qint64 RangeTable::cost(ExportFormat format) const
{
    const auto numbers = qint64(m_request.numbers.size());
    if (format == ExportFormat::Png) {
        const QSize size = pictureSize();
        const qreal ratio = pictureRatio();
        // Four bytes to a pixel, with the ratio applied to both sides: 512 by 500 at ratio 2 is
        // 1024 * 1000 * 4 = 4096000 bytes.
        return qint64(size.width() * ratio) * qint64(size.height() * ratio) * 4;
    }
    if (format == ExportFormat::Pdf)
        return 0;
    // Sections that leave the numerals blank draw no cells, so they cost only their rows.
    const auto drawn = std::ranges::count_if(sections(), &Section::numeralsShown);
    std::vector<int> distinct = m_request.numbers;
    std::ranges::sort(distinct);
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    qint64 bytes = qint64(sections().size()) * numbers * kSvgRowBytes;
    for (const Column &column : m_columns) {
        // The widest cell has the most signs, and so the most outlines.
        const auto widest = std::ranges::max(distinct, {}, [&](int n) { return column.cells.ink({n}); });
        // One sample stands for the whole column. With two sections of 100 numbers, one of them
        // showing numerals, and a sample of 3000 bytes, the sum is 2 * 100 * 4096 + 1 * 100 * 3000
        // = 1119200.
        bytes += drawn * numbers * SvgBytes(column.cells, widest, column.width);
    }
    return bytes;
}

QString RangeTable::tooCostly(ExportFormat format) const
{
    const qint64 bytes = cost(format);
    if (bytes <= kMostBytes)
        return {};
    return tr("эта таблица в %1 заняла бы около %2 МБ, а выгрузка берёт не больше %3 МБ: возьмите меньше чисел или "
              "систем")
        .arg(FormatName(format))
        .arg(bytes >> 20)
        .arg(kMostBytes >> 20);
}

std::vector<RangeTable::Section> RangeTable::sections() const
{
    // Captions go in column order, because a section's system comes back as an index that bandsOf
    // uses on m_columns.
    std::vector<std::string> captions;
    for (const Column &column : m_columns)
        captions.push_back(column.caption.toStdString());
    return rows::TableSections(m_request.numbers,
                               {m_request.worksheet, m_request.sheetPerSystem, m_request.shuffleSeed}, captions);
}

std::vector<std::vector<int>> RangeTable::bandsOf(const Section &section, qreal pageWidth) const
{
    // A sheet for one system is a single column and never splits, whatever the page width.
    if (section.system)
        return {{int(*section.system)}};
    return bands(pageWidth);
}

// Fills bands from the left, each starting with the number column again. With numbers 50 wide,
// three columns of 100 and a page of 260, the first band takes two columns (250) and the third
// opens a new band.
std::vector<std::vector<int>> RangeTable::bands(qreal pageWidth) const
{
    // Starts with one band, so the result is never empty and callers may take front() even when
    // there are no columns.
    std::vector<std::vector<int>> made(1);
    int width = m_numberWidth;
    for (int i = 0; i < int(m_columns.size()); ++i) {
        const int columnWidth = m_columns[std::size_t(i)].width;
        // An empty band takes its first column however wide it is; otherwise a column wider than
        // the page would leave an empty band before it.
        if (!made.back().empty() && width + columnWidth > pageWidth) {
            made.emplace_back();
            width = m_numberWidth;
        }
        made.back().push_back(i);
        width += columnWidth;
    }
    return made;
}

int RangeTable::tableWidth(const std::vector<int> &band) const
{
    int width = m_numberWidth;
    for (int i : band)
        width += m_columns[std::size_t(i)].width;
    return width;
}

// The tallest caption sets the height for the whole band, so bands of one section can differ and
// pages() asks for each. Captions wrap in the width without padding, as paintHeader draws them.
int RangeTable::headerHeight(const std::vector<int> &band) const
{
    int height = CaptionHeight(FromUtf8(rows::NumberCaption()), m_numberWidth - 2 * kPadding);
    for (int i : band) {
        const Column &column = m_columns[std::size_t(i)];
        height = std::max(height, CaptionHeight(column.caption, column.width - 2 * kPadding));
    }
    return height + 2 * kPadding;
}

// Must equal what paintTop returns, since pages() and pictureSize() reserve this much before the
// header.
int RangeTable::topHeight(const Section &section) const
{
    return kTitleHeight + (section.forLearner ? kNameLineHeight : 0) + kTopGap;
}

std::vector<RangeTable::Page> RangeTable::pages(QSizeF pageArea) const
{
    const std::vector<Section> sectionList = sections();
    const std::size_t numbers = m_request.numbers.size();
    std::vector<Page> made;
    for (std::size_t s = 0; s < sectionList.size(); ++s) {
        // Bands may be wider than the paper by as much as the smallest scale makes up for: 640
        // pixels of paper allow 640 / 0.8 = 800.
        const std::vector<std::vector<int>> bandList = bandsOf(sectionList[s], pageArea.width() / kSmallestScale);
        for (std::size_t b = 0; b < bandList.size(); ++b) {
            // Never enlarges. A band of 800 on 640 is drawn at 0.8; a single column wider than the
            // limit goes below that share, since it cannot be split.
            const qreal scale = std::min(1.0, pageArea.width() / tableWidth(bandList[b]));
            // Counted in unscaled pixels, so a smaller scale makes room for more rows: 1000 of
            // height at 0.8 holds 1250.
            const qreal rowSpace
                = pageArea.height() / scale - topHeight(sectionList[s]) - headerHeight(bandList[b]) - kFooterHeight;
            // At least one row to a page: a step of zero would keep the loop below from ending.
            const std::size_t perPage = std::max<std::size_t>(1, std::size_t(rowSpace / kRowHeight));
            // The last page of a band takes what is left: 45 numbers at 20 to a page make 20, 20
            // and 5.
            for (std::size_t first = 0; first < numbers; first += perPage)
                made.push_back({s, b, first, std::min(perPage, numbers - first), scale});
        }
    }
    return made;
}

QPageLayout RangeTable::preferredPageLayout() const
{
    const QPageLayout portrait = LocalePageLayout(QPageLayout::Portrait);
    const qreal portraitWidth = portrait.paintRect(QPageLayout::Inch).width() * kPixelsPerInch;
    std::vector<int> all(m_columns.size());
    std::iota(all.begin(), all.end(), 0);
    // Portrait is kept as long as all columns together fit it at the smallest scale: 720 printable
    // pixels take a table of up to 900.
    return tableWidth(all) <= portraitWidth / kSmallestScale ? portrait : LocalePageLayout(QPageLayout::Landscape);
}

void RangeTable::paintPages(QPagedPaintDevice &device, QPainter &painter) const
{
    const QSizeF area = PageArea(device);
    const std::vector<Page> pageList = pages(area);
    const std::vector<Section> sectionList = sections();
    for (std::size_t i = 0; i < pageList.size(); ++i) {
        const Page &page = pageList[i];
        // The device already stands on its first page, so a new one is begun only between pages.
        if (i > 0)
            device.newPage();
        // Each page sets its own scale from the unscaled painter; without the save and restore the
        // scales would multiply from page to page.
        painter.save();
        DrawInPixels(painter, device);
        painter.scale(page.scale, page.scale);
        // The paper's size in the units drawn in after scaling, so that the title and footer span
        // the full sheet.
        const QSizeF scaledArea = area / page.scale;
        const Section &section = sectionList[page.section];
        // Has to use the same width limit as pages(), or page.band would point into a different
        // division.
        const std::vector<std::vector<int>> bandList = bandsOf(section, area.width() / kSmallestScale);
        const std::vector<int> &band = bandList[page.band];
        const QString part
            = bandList.size() > 1 ? tr("часть %1 из %2").arg(page.band + 1).arg(bandList.size()) : QString();
        int y = paintTop(painter, section, int(scaledArea.width()), part);
        y = paintHeader(painter, band, y);
        for (std::size_t k = page.first; k < page.first + page.count; ++k, y += kRowHeight)
            paintRow(painter, section, band, m_request.numbers[k], y, TextDrawing::Glyphs);
        paintFooter(painter, scaledArea, int(i) + 1, int(pageList.size()));
        painter.restore();
    }
}

QSize RangeTable::pictureSize() const
{
    int width = 0;
    int height = 0;
    for (const Section &section : sections()) {
        // A picture has no paper to fit, so an infinite width puts all columns into one band;
        // paintPicture does the same.
        const std::vector<int> band = bandsOf(section, std::numeric_limits<qreal>::infinity()).front();
        // A worksheet's title is read whole: a sheet per system names its system there.
        width
            = std::max({width, tableWidth(band), QFontMetrics(TitleFont()).horizontalAdvance(FromUtf8(section.title))});
        height += topHeight(section) + headerHeight(band) + int(m_request.numbers.size()) * kRowHeight + kSectionGap;
    }
    // The loop adds a gap after every section, and the last one is taken off here. Two sections
    // 300 high come to 2 * (300 + 32) - 32 + 32 = 664 with the margins.
    return {std::max(width, kMinPictureWidth) + 2 * kPictureMargin, height - kSectionGap + 2 * kPictureMargin};
}

qreal RangeTable::pictureRatio() const
{
    const QSize size = pictureSize();
    // Drops to plain size once the longer side would pass the limit when doubled: 8000 still gives
    // 16000, while 8001 is drawn at ratio 1.
    return std::max(size.width(), size.height()) * kCellImageRatio <= kLargestZoomedSide ? kCellImageRatio : 1;
}

void RangeTable::paintPicture(QPainter &painter, TextDrawing text) const
{
    const int width = pictureSize().width() - 2 * kPictureMargin;
    // Covers the margins too, so the background does not depend on what the device held before.
    painter.fillRect(QRect(QPoint(0, 0), pictureSize()), Qt::white);
    int y = kPictureMargin;
    for (const Section &section : sections()) {
        const std::vector<int> band = bandsOf(section, std::numeric_limits<qreal>::infinity()).front();
        painter.save();
        // Every section is painted from its own zero, so after its rows rowY is its height, which
        // moves y on to the next section.
        painter.translate(kPictureMargin, y);
        int rowY = paintTop(painter, section, width, {});
        rowY = paintHeader(painter, band, rowY);
        for (int n : m_request.numbers) {
            paintRow(painter, section, band, n, rowY, text);
            rowY += kRowHeight;
        }
        painter.restore();
        y += rowY + kSectionGap;
    }
}

int RangeTable::paintTop(QPainter &painter, const Section &section, int width, const QString &part) const
{
    painter.setPen(Qt::black);
    painter.setFont(TitleFont());
    // The two-argument arg() fills both places in one pass, so a percent sign followed by a digit
    // in the title is not taken for a placeholder.
    const QString title = part.isEmpty() ? FromUtf8(section.title) : tr("%1 (%2)").arg(FromUtf8(section.title), part);
    painter.drawText(QRect(0, 0, width, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter, title);
    int y = kTitleHeight;
    if (section.forLearner) {
        painter.setFont(NumberFont());
        painter.drawText(QRect(0, y, width, kNameLineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         FromUtf8(rows::LearnerLine()));
        y += kNameLineHeight;
    }
    // Comes to 30 + 28 + 8 = 66 with the learner's line and 38 without it.
    return y + kTopGap;
}

int RangeTable::paintHeader(QPainter &painter, const std::vector<int> &band, int y) const
{
    const int height = headerHeight(band);
    painter.fillRect(QRect(0, y, tableWidth(band), height), kHeaderGround);
    painter.setFont(CaptionFont());
    painter.setPen(app::layout::kCaptionColour);
    const auto caption = [&](int x, int width, const QString &text) {
        painter.drawText(QRect(x + kPadding, y, width - 2 * kPadding, height), kCaptionFlags, text);
        // The grid pen is kept to the frame, so the next caption is again drawn in the caption
        // colour.
        painter.save();
        painter.setPen(kGridColour);
        painter.drawRect(QRect(x, y, width, height));
        painter.restore();
    };
    caption(0, m_numberWidth, FromUtf8(rows::NumberCaption()));
    int x = m_numberWidth;
    for (int i : band) {
        const Column &column = m_columns[std::size_t(i)];
        caption(x, column.width, column.caption);
        x += column.width;
    }
    return y + height;
}

void RangeTable::paintRow(QPainter &painter, const Section &section, const std::vector<int> &band, int n, int y,
                          TextDrawing text) const
{
    // Set again for every row, since the grid of the row before left its grey pen on the painter.
    painter.setPen(Qt::black);
    painter.setFont(NumberFont());
    if (section.numbersShown)
        painter.drawText(QRect(kPadding, y, m_numberWidth - 2 * kPadding, kRowHeight), Qt::AlignCenter,
                         QString::number(n));
    int x = m_numberWidth;
    // Centres a drawing of the window's row height in the taller cell, two pixels below its top.
    const int drawingTop = y + (kRowHeight - app::layout::kRowHeight) / 2;
    for (int i : band) {
        const Column &column = m_columns[std::size_t(i)];
        if (section.numeralsShown)
            column.cells.paint(painter, n, QPoint(x + kPadding, drawingTop), column.width - 2 * kPadding, text);
        x += column.width;
    }
    // The grid comes after the contents so that its lines stay on top, and without a brush, as a
    // filled rectangle would cover them. It is drawn for blank cells as well.
    painter.setPen(kGridColour);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, y, m_numberWidth, kRowHeight));
    x = m_numberWidth;
    for (int i : band) {
        const int width = m_columns[std::size_t(i)].width;
        // The right edge of one rectangle falls on the left edge of the next, so neighbours share
        // a single line.
        painter.drawRect(QRect(x, y, width, kRowHeight));
        x += width;
    }
}

void RangeTable::paintFooter(QPainter &painter, QSizeF area, int page, int pageCount) const
{
    // Lies in the strip at the foot of the sheet that pages() leaves out of the room for rows; the
    // area is in the page's scaled units.
    const QRectF line(0, area.height() - kFooterHeight, area.width(), kFooterHeight);
    painter.setFont(FooterFont());
    painter.setPen(kFooterColour);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignBottom, tr("Ксантира других культур"));
    painter.drawText(line, Qt::AlignRight | Qt::AlignBottom, tr("Страница %1 из %2").arg(page).arg(pageCount));
}
