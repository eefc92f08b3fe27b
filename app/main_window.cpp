// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include "app/accessibility/spoken_lines.h"
#include "app/accessibility/window_accessibility.h"
#include "app/widgets/flat_frames.h"
#include "app/widgets/qt_text.h"
#include "app/widgets/window_fonts.h"
#include "app/widgets/window_layout.h"
#include "app/window/input_bar.h"
#include "app/window/numeral_reader.h"
#include "app/window/numeral_sheets.h"
#include "app/window/refresh_cycle.h"
#include "app/window/row_accessibility.h"
#include "app/window/row_clipboard.h"
#include "app/window/row_focus.h"
#include "app/window/sheet_keys.h"
#include "app/window/shown_readings.h"
#include "app/window/spin_button.h"
#include "app/window_actions.h"
#include "numerals/input_rules.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

using rows::RowSpec;
using namespace app::layout;

namespace {

const QDate kDayZero(1899, 12, 30);

} // namespace

Tquelt::Tquelt(DateSource today, FamilySource cyrillicFamilies, QWidget *parent)
    : QWidget(parent)
    , m_today(std::move(today))
    , m_cyrillicFamilies(std::move(cyrillicFamilies))
{
    setObjectName(QStringLiteral("quelt"));
    setWindowTitle(tr("Ксантира других культур"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFont(WindowBaseFont());
    setPalette(WindowPalette());
    FillWith(this, kRowColour);

    m_sheets = new NumeralSheets(this);
    m_inputBar = new InputBar(this);
    m_readings = std::make_unique<ShownReadings>(*m_sheets);
    m_clipboard = std::make_unique<RowClipboard>(*m_readings);
    m_reader = std::make_unique<NumeralReader>(*m_inputBar);
    m_refresh = std::make_unique<RefreshCycle>(*m_inputBar, *m_sheets, *m_readings);
    wireInput();
    AddSheetKeys(*this, *m_sheets->tabs());
    m_actions = std::make_unique<WindowActions>(*this, *m_sheets, *m_inputBar, *m_readings, *m_clipboard, *m_reader);
    connect(m_actions.get(), &WindowActions::closeChosen, this, &Tquelt::schl1Click);
    setAcceptDrops(true); // text dropped on the window is read
    makeRowsReadable();
    MakeWindowAccessible(this, *m_sheets->tabs());

    fitToScreen();
    m_inputBar->input()->setFocus();
}

// Where the screen holds the window with its frame, the window has its fixed
// size, centred. On a smaller screen it fills the screen's free area, up to
// which the user may also make it larger again: the sheets scroll inside it
// and the bottom bar stays at its foot.
void Tquelt::fitToScreen()
{
    // Without a screen, as on one that holds the window exactly.
    const QScreen *screen = this->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), kClientSize + kFrameAllowance);
    const QSize room = available.size() - kFrameAllowance;
    if (room.width() >= kClientSize.width() && room.height() >= kClientSize.height()) {
        setFixedSize(kClientSize);
        move(available.center() - rect().center());
        return;
    }
    m_sheetScroller = new QScrollArea(this);
    m_sheetScroller->setObjectName(QStringLiteral("sheetScroller"));
    m_sheetScroller->setFrameShape(QFrame::NoFrame);
    DrawFlat(*m_sheetScroller->horizontalScrollBar());
    DrawFlat(*m_sheetScroller->verticalScrollBar());
    FillWith(m_sheetScroller->viewport(), kRowColour);
    m_sheetScroller->setWidget(m_sheets);
    setMinimumSize(kSmallestClientSize);
    setMaximumSize(kClientSize);
    resize(room.boundedTo(kClientSize).expandedTo(kSmallestClientSize));
    move(available.topLeft());
}

void Tquelt::resizeEvent(QResizeEvent *event)
{
    if (m_sheetScroller) {
        m_sheetScroller->setGeometry(0, 0, width(), height() - kBottomBarHeight);
        m_inputBar->setGeometry(0, height() - kBottomBarHeight, width(), kBottomBarHeight);
    }
    QWidget::resizeEvent(event);
}

// A window never closed takes its numeral fonts with it too.
Tquelt::~Tquelt()
{
    m_fonts.RemoveRegistered();
}

// The box, its spin button and its keys step through the spin handlers; the
// picture rows, repainted, are drawn by the refresh cycle.
void Tquelt::wireInput()
{
    RefreshCycle *refresh = m_refresh.get();
    connect(m_sheets, &NumeralSheets::pictureRowPaint, refresh, &RefreshCycle::paintRow);
    connect(m_sheets, &NumeralSheets::numeralFontUnavailable, this,
            [this] { m_inputBar->showNotice(tr("Шрифты цифр не удалось загрузить: их ряды оставлены пустыми")); });
    connect(m_inputBar->input(), &QLineEdit::textChanged, refresh, &RefreshCycle::ze1Change);
    // Tab goes from the box to the rows, Esc and Tab back.
    OnTabKeys(
        *m_inputBar->input(), [this] { m_sheets->focusFirstRow(); }, [this] { m_sheets->focusLastRow(); });
    connect(m_sheets, &NumeralSheets::rowsLeft, this, [this] { m_inputBar->input()->setFocus(Qt::OtherFocusReason); });
    connect(m_inputBar->spinButton(), &SpinButton::upClick, refresh, &RefreshCycle::SpinButton1UpClick);
    connect(m_inputBar->spinButton(), &SpinButton::downClick, refresh, &RefreshCycle::SpinButton1DownClick);
    connect(m_inputBar, &InputBar::stepUp, refresh, &RefreshCycle::SpinButton1UpClick);
    connect(m_inputBar, &InputBar::stepDown, refresh, &RefreshCycle::SpinButton1DownClick);
    connect(m_inputBar, &InputBar::pageUp, refresh, [refresh] { refresh->stepBy(+numerals::kPageStep); });
    connect(m_inputBar, &InputBar::pageDown, refresh, [refresh] { refresh->stepBy(-numerals::kPageStep); });
}

// Every row as text: its context menu, its tooltip and what a screen reader hears.
void Tquelt::makeRowsReadable()
{
    m_sheets->setTooltipSource([this](const RowSpec &row) { return m_readings->explanation(row); });
    connect(m_sheets, &NumeralSheets::rowCopyRequested, this,
            [this](const RowSpec &row) { m_clipboard->copyRow(row); });
    // What only a screen reader is told: which sheet is in front, which row was copied.
    QLabel *announcement = MakeUnseenLine(this);
    connect(m_sheets->tabs(), &QTabWidget::currentChanged, announcement,
            [this, announcement](int index) { Announce(announcement, m_sheets->tabs()->tabText(index)); });
    m_clipboard->onCopied(
        [announcement](const RowSpec &row) { Announce(announcement, tr("Скопировано: %1").arg(CaptionOf(row))); });
    m_inputBar->input()->setAccessibleDescription(
        tr("Tab ведёт к строкам, стрелки по строкам, F1 открывает справочник, Ctrl+E упражнения, "
           "Ctrl+Shift+V читает число из буфера, Alt+1 и Alt+2 переключают листы."));
    connect(m_sheets, &NumeralSheets::sheetBuilt, this, &Tquelt::sheetBuilt);
    for (const RowSpec &row : rows::Rows()) {
        if (QWidget *control = m_sheets->builtControl(row))
            MakeRowAccessible(control, row, *m_readings);
    }
}

// The rows of a sheet shown for the first time: the picture rows are drawn
// for the number they were last drawn for while the sheet was not built.
void Tquelt::sheetBuilt(int tab)
{
    for (const RowSpec &row : rows::Rows()) {
        if (row.place.tab != tab)
            continue;
        MakeRowAccessible(m_sheets->builtControl(row), row, *m_readings);
        if (const std::optional<int> n = m_sheets->keptPicture(row))
            m_refresh->drawPicture(row, *n);
    }
}

QWidget *Tquelt::valueControl(const RowSpec &row) const
{
    return m_sheets->valueControl(row);
}

bool Tquelt::event(QEvent *event)
{
    // The start-up steps run once, when the window is first shown or first
    // becomes active, whichever comes first: some desktops never activate a
    // newly started program.
    const bool firstAppearance = event->type() == QEvent::Show || event->type() == QEvent::WindowActivate;
    if (firstAppearance && !m_started) {
        m_started = true;
        FormActivate();
    }
    return QWidget::event(event);
}

void Tquelt::closeEvent(QCloseEvent *event)
{
    // Hidden first, so that no widget of it, losing the focus, loads its
    // font again from a font list that the removal has emptied.
    hide();
    FormClose();
    QWidget::closeEvent(event);
}

void Tquelt::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void Tquelt::dropEvent(QDropEvent *event)
{
    m_reader->readFrom(*event->mimeData());
    event->acceptProposedAction();
}

void Tquelt::FormActivate()
{
    // Registering adds only the numeral families, which the row fonts take by
    // name: the list from before serves both steps.
    const QStringList installed = QFontDatabase::families();
    // Asked before the numeral fonts are added, which draw no letters.
    if (m_cyrillicFamilies().isEmpty())
        reportMissingWindowFonts();
    m_fonts.RegisterMissing(installed);
    m_inputBar->writeText(QString::number(kDayZero.daysTo(m_today())));
    m_sheets->applyRowFonts(installed);
}

// Said on standard error too: the notice itself is drawn in the missing letters.
void Tquelt::reportMissingWindowFonts()
{
    const QString missing = tr("Нет шрифта с кириллицей: надписи окна видны как пустые квадраты");
    qWarning().noquote() << missing;
    m_inputBar->showNotice(missing);
}

void Tquelt::FormClose()
{
    m_fonts.RemoveRegistered();
}

void Tquelt::schl1Click()
{
    close();
}
