// SPDX-License-Identifier: GPL-3.0-or-later
// A table of numbers for paper and slides: the numbers down, the chosen
// systems across, each cell drawn as its row draws it in the window, the
// captions and numbers as text. On paper the pages repeat the title and the
// captions, and systems too many for the width go on to pages of their own.
// A worksheet leaves one side blank for the learner and ends with the answers.
#pragma once

#include "app/export/export_output.h"
#include "resources/numeral_fonts.h"
#include "rows/row_table.h"
#include "rows/table_plan.h"

#include <cstdint>
#include <optional>
#include <vector>

using rows::BlankSide;

struct TableRequest {
    std::vector<int> numbers;                // down, in the order given, each from 0 to 79999
    std::vector<const rows::RowSpec *> rows; // across, in the order given
    std::optional<BlankSide> worksheet;      // a worksheet and its answers instead of a table
    // A worksheet of its own for each system, so that one system's numerals
    // give no answer away to another's; the answers follow them all.
    bool sheetPerSystem = false;
    // The numbers were shuffled with this seed (rows::ShuffledNumbers): the
    // answers name it, for the same pages to be made again.
    std::optional<std::uint32_t> shuffleSeed = std::nullopt;
};

class RangeTable final : public ExportDocument
{
    Q_DECLARE_TR_FUNCTIONS(RangeTable)

public:
    // Measures every cell: the application object must exist.
    explicit RangeTable(TableRequest request);
    ~RangeTable() override;
    RangeTable(const RangeTable &) = delete;
    RangeTable &operator=(const RangeTable &) = delete;

    // The most cells, numbers times systems, that a document of the format
    // holds: a picture holds far fewer than pages.
    static qsizetype CellLimit(ExportFormat format);
    // Why the table asked for is too large for the format; empty when it fits.
    static QString TooLarge(const TableRequest &request, ExportFormat format);

    // The most bytes an export may take: of the SVG file, or of the PNG's
    // picture in memory while it is drawn.
    static constexpr qint64 kMostBytes = qint64(512) << 20;
    // What writing the table in the format takes at most, in bytes: an SVG
    // counted from the costliest cell of each system (outlines of intricate
    // signs take megabytes), a PNG's picture in memory. A PDF holds each font
    // once and is bounded by its cells.
    qint64 cost(ExportFormat format) const;
    // Why the table costs too much for the format; empty when it fits.
    QString tooCostly(ExportFormat format) const;

    QPageLayout preferredPageLayout() const override;
    void paintPages(QPagedPaintDevice &device, QPainter &painter) const override;
    QSize pictureSize() const override;
    qreal pictureRatio() const override;
    void paintPicture(QPainter &painter, TextDrawing text) const override;

private:
    struct Column;
    struct Page;
    using Section = rows::TableSection;

    std::vector<Section> sections() const;
    std::vector<std::vector<int>> bands(qreal pageWidth) const;
    // The bands of a section: its one system, or all of them.
    std::vector<std::vector<int>> bandsOf(const Section &section, qreal pageWidth) const;
    // The pages on paper whose paintable area is that many logical pixels.
    std::vector<Page> pages(QSizeF pageArea) const;
    int tableWidth(const std::vector<int> &band) const;
    int headerHeight(const std::vector<int> &band) const;
    int topHeight(const Section &section) const;

    int paintTop(QPainter &painter, const Section &section, int width, const QString &part) const;
    int paintHeader(QPainter &painter, const std::vector<int> &band, int y) const;
    void paintRow(QPainter &painter, const Section &section, const std::vector<int> &band, int n, int y,
                  TextDrawing text) const;
    void paintFooter(QPainter &painter, QSizeF area, int page, int pageCount) const;

    // The numeral families registered by name while the table lives, so that
    // a PDF embeds them; the window's own registration serves when it is there.
    resources::NumeralFonts m_fonts;
    TableRequest m_request;
    std::vector<Column> m_columns;
    int m_numberWidth = 0;
};
