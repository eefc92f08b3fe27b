// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/numeral_sheets.h"

#include "app/widgets/flat_frames.h"
#include "app/widgets/glyph_panel.h"
#include "app/widgets/paint_box.h"
#include "app/widgets/window_fonts.h"
#include "app/widgets/window_layout.h"
#include "app/window/row_focus.h"
#include "app/window/tooltip_text.h"
#include "resources/numeral_fonts.h"
#include "rows/row_readings.h"

#include <QHelpEvent>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>

#include <algorithm>
#include <array>

using rows::Column;
using rows::RowKind;
using rows::RowSpec;
using namespace app::layout;

namespace {

// One column of one sheet. The tab counts from 1, the geometry is relative to the sheet, and its
// width is also the width of the column's rows. On sheet 1 the two columns start below the
// full-width row, at 38, and are 587 - 38 = 549 high.
struct ColumnPlace {
    int tab;
    Column column;
    const char *name;
    QRect geometry;
};

// The full-width row is a row strip of the sheet itself, so it has no panel of its own.
constexpr std::array kColumns{
    ColumnPlace{1, Column::FullWidth, "", QRect(0, 0, kFullRowWidth, kRowHeight)},
    ColumnPlace{1, Column::Left, "P2", QRect(0, kRowHeight, kLeftColumnWidth, kSheetHeight - kRowHeight)},
    ColumnPlace{1, Column::Right, "P11",
                QRect(kLeftColumnWidth, kRowHeight, kRightColumnWidth, kSheetHeight - kRowHeight)},
    ColumnPlace{2, Column::Left, "P5", QRect(0, 0, kLeftColumnWidth, kSheetHeight)},
    ColumnPlace{2, Column::Right, "P32", QRect(kLeftColumnWidth, 0, kRightColumnWidth, kSheetHeight)},
};

QWidget *Panel(QWidget *parent, const QString &name, const QRect &geometry, QColor colour = kRowColour)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    FillWith(panel, colour);
    return panel;
}

// The index comes from the row's address, so the reference must be to an element of rows::Rows()
// itself; a copy of a row would give a meaningless number. The third element gives 2.
std::size_t IndexOf(const RowSpec &row)
{
    return std::size_t(&row - rows::Rows().data());
}

} // namespace

// Sets up the tabs and both empty sheets but builds the rows of sheet 1 alone. Sheet 2 waits until
// its tab is opened or valueControl() asks for one of its rows.
NumeralSheets::NumeralSheets(QWidget *parent)
    : QWidget(parent)
    , m_valueControls(rows::Rows().size(), nullptr)
{
    setObjectName(QStringLiteral("P3"));
    setGeometry(kSheetArea);
    FillWith(this, kRowColour);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PG1"));
    m_tabs->setGeometry(rect());
    DrawFlat(*m_tabs);
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->tabBar()->setFocusPolicy(Qt::NoFocus);
    m_tabs->tabBar()->setFont(WindowFont(*this, kTabPixels));
    InkWith(m_tabs->tabBar(), kTabTextColour);
    for (int tab : {1, 2}) {
        // Made without a parent: addTab() below hands the sheet to the tab widget, which then owns
        // it.
        auto *sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("T%1").arg(tab));
        FillWith(sheet, kRowColour);
        const QString title = tr("Ксантира %1").arg(tab);
        sheet->setAccessibleName(title);
        m_tabs->addTab(sheet, title);
    }
    // Has to exist before the first buildSheet(), since buildRow() registers each strip with it.
    m_rowFocus = new RowFocus(*m_tabs);
    connect(m_rowFocus, &RowFocus::menuRequested, this, &NumeralSheets::rowMenuRequested);
    connect(m_rowFocus, &RowFocus::copyRequested, this, &NumeralSheets::rowCopyRequested);
    connect(m_rowFocus, &RowFocus::leaveRequested, this, &NumeralSheets::rowsLeft);
    buildSheet(1);
    // Connected only now because adding the first tab already changes the current index, which
    // would build rows before m_rowFocus is there. Indexes count from 0 and sheets from 1, hence
    // the + 1.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) { buildSheet(index + 1); });
}

void NumeralSheets::focusFirstRow()
{
    m_rowFocus->enter(RowFocus::End::First);
}

void NumeralSheets::focusLastRow()
{
    m_rowFocus->enter(RowFocus::End::Last);
}

// Builds the row's sheet if need be, so the caller gets a control even for a sheet not yet opened.
// builtControl() builds nothing and gives null for such a row.
QWidget *NumeralSheets::valueControl(const RowSpec &row)
{
    buildSheet(row.place.tab);
    return builtControl(row);
}

QWidget *NumeralSheets::builtControl(const RowSpec &row) const
{
    return m_valueControls.at(IndexOf(row));
}

// The rows of a sheet are built once, when it is first shown or one of its
// rows is first wanted, and then show what they kept meanwhile.
void NumeralSheets::buildSheet(int tab)
{
    bool &built = m_sheetBuilt.at(std::size_t(tab - 1));
    if (built)
        return;
    // Set before the work starts, so that a listener to sheetBuilt() that asks for a control of
    // this sheet does not build it a second time.
    built = true;
    QWidget *sheet = m_tabs->widget(tab - 1);
    for (Column column : {Column::FullWidth, Column::Left, Column::Right})
        buildColumn(sheet, tab, column);

    // Made once for all rows of the sheet. With no text kept it is empty and goes unused, as the
    // loop then skips showText().
    const numerals::BoxText kept(m_keptText ? std::u16string_view(*m_keptText) : std::u16string_view());
    for (const RowSpec &row : rows::Rows()) {
        // Picture rows take no text; they ask for their picture through pictureRowPaint() when
        // painted.
        if (row.place.tab != tab || row.kind == RowKind::PaintBox)
            continue;
        // The font goes on before the text, so showText() asks for visibleCodes() on a panel that
        // already has its row's family.
        if (m_installedFamilies)
            applyRowFont(row);
        if (m_keptText)
            showText(row, kept, m_keptText);
    }
    // Sent while the kept picture numbers are still there, so a listener can read them through
    // keptPicture(). They are dropped right after, because showPicture() now finds the boxes and
    // keeps no more numbers for this sheet.
    emit sheetBuilt(tab);
    std::erase_if(m_keptPictures, [tab](const auto &kept) { return kept.first->place.tab == tab; });

    // Widgets added to a sheet already on screen are not shown with it. Shown
    // only now, the picture rows are then repainted as a sheet brought to the front is.
    for (QWidget *child : sheet->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->show();
}

void NumeralSheets::buildColumn(QWidget *sheet, int tab, Column column)
{
    // A pair without an entry, such as the full-width column of sheet 2, builds nothing.
    const auto place
        = std::ranges::find_if(kColumns, [&](const ColumnPlace &p) { return p.tab == tab && p.column == column; });
    if (place == kColumns.end())
        return;

    QWidget *panel
        = column == Column::FullWidth ? sheet : Panel(sheet, QString::fromLatin1(place->name), place->geometry);
    // Made in the order they stand, which is the order a screen reader meets them in.
    for (const RowSpec *row : rows::RowsInWindowOrder()) {
        if (row->place.tab == tab && row->place.column == column)
            buildRow(panel, *row, place->geometry.width());
    }
    // An empty strip fills the place after the last row, at 38 * (15 - 1) = 532 from the top of
    // the column.
    if (tab == 2 && column == Column::Right)
        Panel(panel, QStringLiteral("sp29"),
              QRect(0, kRowHeight * (kEmptyStripPos - 1), place->geometry.width(), kRowHeight));
}

// Builds a strip with its caption on the left and its value control in the rest of the width, then
// files the control under the row's index, where builtControl() finds it. The row's address is
// kept in m_strips and in the handlers, so the row must outlive these widgets.
void NumeralSheets::buildRow(QWidget *column, const RowSpec &row, int width)
{
    // Positions count from 1: the row at position 3 starts at 38 * 2 = 76.
    auto *strip = Panel(column, QString::fromLatin1(row.place.rowPanel),
                        QRect(0, kRowHeight * (row.place.pos - 1), width, kRowHeight));
    // The value gets what the caption leaves: 1104 - 124 = 980 in the full-width row, 548 - 120 =
    // 428 in a left column and 556 - 120 = 436 in a right one.
    const int captionWidth = row.place.column == Column::FullWidth ? kFullRowCaptionWidth : kCaptionWidth;
    m_strips.insert(strip, &row);
    strip->installEventFilter(this);
    m_rowFocus->addStrip(strip, row);
    strip->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives a point within the strip, while rowMenuRequested() carries a screen
    // position.
    connect(strip, &QWidget::customContextMenuRequested, this,
            [this, strip, &row](QPoint at) { emit rowMenuRequested(row, strip->mapToGlobal(at)); });

    auto *caption = new QLabel(QString::fromStdString(rows::WindowCaption(row)), strip);
    caption->setObjectName(QString::fromLatin1(row.place.captionPanel));
    caption->setTextFormat(Qt::PlainText);
    caption->setGeometry(0, 0, captionWidth, kRowHeight);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setFont(WindowFont(*this, kCaptionPixels));
    InkWith(caption, kCaptionColour);

    QWidget *control = buildValueControl(strip, row, QRect(captionWidth, 0, width - captionWidth, kRowHeight));
    control->setObjectName(QString::fromLatin1(row.control));
    m_valueControls[IndexOf(row)] = control;
}

QWidget *NumeralSheets::buildValueControl(QWidget *strip, const RowSpec &row, const QRect &area)
{
    switch (row.kind) {
    case RowKind::Panel: {
        auto *panel = new GlyphPanel(strip);
        panel->setFont(WindowFont(*this, row.font.height, row.font.bold));
        panel->setGeometry(area);
        connect(panel, &GlyphPanel::glyphsUnavailable, this, &NumeralSheets::numeralFontUnavailable);
        return panel;
    }
    case RowKind::RomanLabel:
        m_romanLabel = new QLabel(strip);
        m_romanLabel->setTextFormat(Qt::PlainText);
        m_romanLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_romanLabel->setFont(WindowFont(*this, row.font.height, row.font.bold));
        InkWith(m_romanLabel, kNumeralColour);
        m_romanLabel->setGeometry(QRect(area.topLeft(), QSize(0, 0))); // sized to its text, as the message line
        return m_romanLabel;
    case RowKind::PaintBox: {
        auto *box = new PaintBox(strip);
        box->setGeometry(area);
        // The box draws no numeral by itself: each call of the handler passes the request on as a
        // signal, and the picture comes back through showPicture().
        box->setHandler([this, &row] { emit pictureRowPaint(row); });
        return box;
    }
    }
    // Every row kind needs a case that returns above, as the compiler may assume this point is not
    // reached.
    Q_UNREACHABLE();
}

void NumeralSheets::showText(const RowSpec &row, const numerals::BoxText &box,
                             const std::shared_ptr<const std::u16string> &kept)
{
    // Kept before the control is looked up, so a row whose sheet is not built yet gets the latest
    // text in buildSheet().
    m_keptText = kept;
    QWidget *control = builtControl(row);
    if (!control)
        return;
    switch (row.kind) {
    case RowKind::Panel: {
        auto *panel = static_cast<GlyphPanel *>(control);
        // Converts only about as much as the panel can show. If shownCodes is 40, a result of 12
        // codes is complete, while one of 40 may have been cut, so the panel also gets a function
        // that converts the whole text on demand. That function holds its own share of the kept
        // string, which therefore lives as long as the function does.
        const numerals::BoxText shown = box.shownAs(panel->visibleCodes());
        numerals::GlyphText text = row.convert(shown);
        if (text.size() < shown.shownCodes)
            panel->setGlyphText(std::move(text)); // the converter did not stop: this is all of it
        else
            panel->setGlyphText(std::move(text),
                                [convert = row.convert, kept] { return convert(numerals::BoxText(*kept)); });
        break;
    }
    case RowKind::RomanLabel: {
        const QString roman = QString::fromStdU16String(row.convert(box));
        // The same numeral again leaves the label alone, which spares a new layout and
        // measurement.
        if (m_romanLabel->text() != roman) {
            m_romanLabel->setText(roman);
            m_romanLabel->adjustSize();
        }
        break;
    }
    case RowKind::PaintBox:
        Q_ASSERT_X(false, "NumeralSheets::showText", "a picture row has no text");
        break;
    }
}

// Answers tooltip requests on row strips once a source of tooltips is set; other events go on as
// usual. The text is made at the moment of asking, so it follows the row's present state.
bool NumeralSheets::eventFilter(QObject *watched, QEvent *event)
{
    const RowSpec *row = m_strips.value(watched);
    if (event->type() != QEvent::ToolTip || !row || !m_tooltip)
        return QWidget::eventFilter(watched, event);
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), TooltipText(m_tooltip(*row), QToolTip::font()),
                       static_cast<QWidget *>(watched));
    return true;
}

// Only for picture rows, as the control is cast without a check. False means the strip could not
// be drawn, and the box is then left as it was.
bool NumeralSheets::showPicture(const RowSpec &row, int n, pictures::ImageHolder &holder)
{
    auto *box = static_cast<PaintBox *>(builtControl(row));
    if (!box) {
        // Before the sheet is built the number alone is kept, a later one replacing it. This
        // counts as success, since no drawing has been tried.
        m_keptPictures[&row] = n;
        return true;
    }
    pictures::ImageList images = row.compose(n);
    // Drawn for the box's size at its device pixel ratio, so the strip suits the screen the box is
    // on.
    const std::optional<QImage> strip = pictures::DrawStrip(box->size(), images, holder, box->devicePixelRatioF());
    if (strip)
        box->showStrip(*strip, QPoint(row.stripOffset.x, row.stripOffset.y), std::move(images));
    return strip.has_value();
}

std::optional<int> NumeralSheets::keptPicture(const RowSpec &row) const
{
    const auto kept = m_keptPictures.find(&row);
    return kept == m_keptPictures.end() ? std::nullopt : std::optional(kept->second);
}

// For text rows only. A built row gives the text its control holds; an unbuilt one converts the
// kept text afresh, or gives an empty text if there is none yet.
numerals::GlyphText NumeralSheets::rowText(const RowSpec &row) const
{
    const QWidget *control = builtControl(row);
    if (!control)
        return m_keptText ? row.convert(numerals::BoxText(*m_keptText)) : numerals::GlyphText();
    if (row.kind == RowKind::RomanLabel)
        return static_cast<const QLabel *>(control)->text().toStdU16String();
    return static_cast<const GlyphPanel *>(control)->glyphText();
}

// The counterpart of rowText() for picture rows: an unbuilt row composes its images from the kept
// number, and gives none without one.
std::optional<pictures::ImageList> NumeralSheets::shownImages(const RowSpec &row) const
{
    if (const QWidget *control = builtControl(row))
        return static_cast<const PaintBox *>(control)->shownImages();
    const std::optional<int> kept = keptPicture(row);
    return kept ? std::optional(row.compose(*kept)) : std::nullopt;
}

void NumeralSheets::applyRowFonts(const QStringList &installedFamilies)
{
    // Kept first, so that rows built later get their fonts in buildSheet(); the loop reaches only
    // the rows already built.
    m_installedFamilies = installedFamilies;
    for (const RowSpec &row : rows::Rows()) {
        if (builtControl(row))
            applyRowFont(row);
    }
}

// Needs a built control and m_installedFamilies set, both of which the callers see to. Roman and
// picture rows keep what they have.
void NumeralSheets::applyRowFont(const RowSpec &row)
{
    if (row.kind != RowKind::Panel)
        return;
    auto *panel = static_cast<GlyphPanel *>(builtControl(row));
    // Starting from the panel's present font carries over the height and weight it was built with.
    QFont font = panel->font();
    const QString family = QString::fromLatin1(row.font.family);
    SetNumeralFamily(font, family, *m_installedFamilies);
    panel->setFont(font);
    // True only for a family that is embedded and not installed as well. Case is ignored, so an
    // installed name differing only in its capitals counts as installed.
    panel->setFromProgramData(resources::IsEmbeddedFamily(family)
                              && !m_installedFamilies->contains(family, Qt::CaseInsensitive));
}
