// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include "app/accessibility/window_accessibility.h"
#include "app/export/export_dialog.h"
#include "app/export/sheet_export.h"
#include "app/guide/guide_window.h"
#include "app/practice/practice_window.h"
#include "app/widgets/qt_text.h"
#include "app/widgets/window_fonts.h"
#include "app/widgets/window_layout.h"
#include "app/window/input_bar.h"
#include "app/window/numeral_reader.h"
#include "app/window/numeral_sheets.h"
#include "app/window/row_accessibility.h"
#include "app/window/row_clipboard.h"
#include "app/window/row_menu.h"
#include "app/window/sheet_keys.h"
#include "app/window/shown_readings.h"
#include "app/window/spin_button.h"
#include "numerals/input_rules.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

using numerals::InputAction;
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
    connect(m_sheets, &NumeralSheets::pictureRowPaint, this, &Tquelt::paintRow);

    m_inputBar = new InputBar(this);
    m_readings = std::make_unique<ShownReadings>(*m_sheets);
    m_clipboard = std::make_unique<RowClipboard>(*m_readings);
    m_reader = std::make_unique<NumeralReader>(*m_inputBar);
    wireInput();
    AddSheetKeys(*this, *m_sheets->tabs());
    addWindowActions();
    makeRowsReadable();
    MakeWindowAccessible(this, m_sheets->tabs()->tabBar());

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

Tquelt::~Tquelt() = default;

// The box, its spin button and its keys step through the spin handlers.
void Tquelt::wireInput()
{
    connect(m_sheets, &NumeralSheets::numeralFontUnavailable, this,
            [this] { m_inputBar->showNotice(tr("Шрифты цифр не удалось загрузить: их ряды оставлены пустыми")); });
    connect(m_inputBar->input(), &QLineEdit::textChanged, this, &Tquelt::ze1Change);
    connect(m_inputBar->spinButton(), &SpinButton::upClick, this, &Tquelt::SpinButton1UpClick);
    connect(m_inputBar->spinButton(), &SpinButton::downClick, this, &Tquelt::SpinButton1DownClick);
    connect(m_inputBar, &InputBar::stepUp, this, &Tquelt::SpinButton1UpClick);
    connect(m_inputBar, &InputBar::stepDown, this, &Tquelt::SpinButton1DownClick);
    connect(m_inputBar, &InputBar::pageUp, this, [this] { stepBy(+numerals::kPageStep); });
    connect(m_inputBar, &InputBar::pageDown, this, [this] { stepBy(-numerals::kPageStep); });
}

// Esc closes; copying every row and reading a numeral back have their keys,
// sit in the sheets' context menu with printing and export, and text dropped
// on the window is read. A row's menu opens the guide and the practice on it.
void Tquelt::addWindowActions()
{
    QAction *close = addWindowAction(QStringLiteral("Ende"), "M2", QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &Tquelt::schl1Click);
    QAction *copyAll = addWindowAction(tr("Копировать всё"), "copyAll", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(copyAll, &QAction::triggered, this, [this] { m_clipboard->copyAllRows(); });
    QAction *readClipboard = addWindowAction(tr("Прочитать число из буфера"), "readClipboard",
                                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    connect(readClipboard, &QAction::triggered, this, [this] { m_reader->readClipboard(); });
    m_sheets->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_sheets->addActions({copyAll, readClipboard});
    m_sheets->addActions(addExportActions());
    m_rowMenu = std::make_unique<RowMenu>(*this, *m_readings, *m_clipboard, copyAll, readClipboard);
    connect(m_sheets, &NumeralSheets::rowMenuRequested, this,
            [this](const RowSpec &row, QPoint globalPos) { m_rowMenu->popup(row, globalPos); });
    addGuideActions();
    addPracticeActions();
    setAcceptDrops(true);
}

// Printing and saving the sheets, and the dialog of a table or worksheet for a range.
QList<QAction *> Tquelt::addExportActions()
{
    QAction *print = addWindowAction(tr("Печать…"), "print", QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(print, &QAction::triggered, this, [this] { SheetsDocument::print(this, *m_sheets, m_inputBar->text()); });
    QAction *saveAs = addWindowAction(tr("Сохранить как…"), "saveAs", QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(saveAs, &QAction::triggered, this, [this] { SheetsDocument::saveAs(this, *m_sheets, m_inputBar->text()); });
    QAction *table = addWindowAction(tr("Таблица чисел…"), "exportTable", QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(table, &QAction::triggered, this,
            [this] { ExportDialog(numerals::DrawnNumber(View(m_inputBar->text())).value_or(0), this).exec(); });
    return {print, saveAs, table};
}

// The guide, made when first asked for: F1, its button and a row's menu, which opens it on that row.
void Tquelt::addGuideActions()
{
    const auto openGuide = [this](const RowSpec *row) {
        if (!m_guide)
            m_guide = new GuideWindow(*m_readings, *m_clipboard, *m_inputBar->input(), this);
        m_guide->open(row);
    };
    QAction *guide = addWindowAction(tr("Справочник"), "guide", QKeySequence::HelpContents);
    connect(guide, &QAction::triggered, this, [openGuide] { openGuide(nullptr); });
    connect(m_inputBar->guideButton(), &QPushButton::clicked, guide, &QAction::trigger);
    m_rowMenu->addRowAction(tr("Подробнее о системе"), [openGuide](const RowSpec &row) { openGuide(&row); });
}

// The practice, made when first asked for: Ctrl+E, its button and a row's menu, which practises that row.
void Tquelt::addPracticeActions()
{
    const auto practiceWindow = [this] {
        if (!m_practice)
            m_practice = new PracticeWindow(this);
        return m_practice;
    };
    QAction *practice = addWindowAction(tr("Упражнения"), "practice", QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(practice, &QAction::triggered, this, [practiceWindow] { practiceWindow()->showPractice(); });
    connect(m_inputBar->practiceButton(), &QPushButton::clicked, practice, &QAction::trigger);
    m_rowMenu->addRowAction(tr("Упражняться в этой системе"),
                            [practiceWindow](const RowSpec &row) { practiceWindow()->practise(row); });
}

// Every row as text: its context menu, its tooltip and what a screen reader hears.
void Tquelt::makeRowsReadable()
{
    m_sheets->setTooltipSource([this](const RowSpec &row) { return m_readings->explanation(row); });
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
            drawPicture(row, *n);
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
    FormClose();
    QWidget::closeEvent(event);
}

QAction *Tquelt::addWindowAction(const QString &text, const char *name, const QKeySequence &shortcut)
{
    auto *action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    addAction(action);
    return action;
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

void Tquelt::ze1Change()
{
    RefreshAll();
}

void Tquelt::RefreshAll()
{
    for (const RowSpec &row : rows::LeadingPictureRows())
        paintPictureRow(row);
    PaintBox11Paint();
}

void Tquelt::SpinButton1UpClick()
{
    stepBy(+1);
}

void Tquelt::SpinButton1DownClick()
{
    stepBy(-1);
}

void Tquelt::stepBy(int step)
{
    m_inputBar->writeText(QString::number(numerals::SteppedValue(m_inputBar->text().toStdU16String(), step)));
}

void Tquelt::showRangeMessage()
{
    m_inputBar->setMessage(QString::fromStdString(numerals::RangeMessage()));
}

void Tquelt::paintRow(const RowSpec &row)
{
    if (row.refresh == rows::RefreshPass::AheadOfText)
        paintPictureRow(row);
    else
        PaintBox11Paint(); // the Maya row is drawn by the text refresh
}

void Tquelt::paintPictureRow(const RowSpec &row)
{
    m_inputBar->setMessage({});
    const QString text = m_inputBar->text();
    const numerals::InputVerdict verdict = numerals::CheckPictureInput(View(text));
    if (verdict.action == InputAction::OutOfRange && row.reportsRange)
        showRangeMessage();
    if (verdict.action == InputAction::Draw)
        drawPicture(row, verdict.value);
}

void Tquelt::PaintBox11Paint()
{
    m_inputBar->setMessage({});
    // Read once and shared: the check and every converter take the
    // characters or the value they need from the same reading.
    QString text = m_inputBar->text();
    numerals::BoxText box(View(text));
    numerals::InputVerdict verdict = numerals::CheckTextInput(box);
    if (verdict.action == InputAction::ResetToZero) {
        m_inputBar->writeText(QStringLiteral("0")); // runs a whole nested cycle on "0"
        text = m_inputBar->text();
        box = numerals::BoxText(View(text));
        verdict = numerals::CheckTextInput(box);
    }
    if (verdict.action == InputAction::OutOfRange)
        showRangeMessage();
    if (verdict.action != InputAction::Draw)
        return;

    const auto kept = std::make_shared<const std::u16string>(box.raw);
    for (const RowSpec &row : rows::TextRefreshRows()) {
        if (row.kind == rows::RowKind::PaintBox)
            drawPicture(row, verdict.value);
        else
            m_sheets->showText(row, box, kept);
    }
    m_readings->textRowsDrawn(kept, verdict.value);
}

void Tquelt::drawPicture(const RowSpec &row, int n)
{
    if (m_sheets->showPicture(row, n, m_inputBar->imageHolder()))
        m_readings->pictureDrawn(row, n);
}
