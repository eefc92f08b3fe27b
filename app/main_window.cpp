#include "app/main_window.h"

#include "app/input_bar.h"
#include "app/numeral_sheets.h"
#include "app/paint_box.h"
#include "app/spin_button.h"
#include "app/system_captions.h"
#include "app/window_fonts.h"
#include "app/window_layout.h"
#include "numerals/input_rules.h"
#include "numerals/read_back.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QLineEdit>
#include <QScreen>

using app::RowSpec;
using numerals::InputAction;
using namespace app::layout;

namespace {

const QDate kDayZero(1899, 12, 30);

const RowSpec &Row(const char *control)
{
    const RowSpec *row = app::FindRow(control);
    Q_ASSERT(row);
    return *row;
}

} // namespace

Tquelt::Tquelt(DateSource today, QWidget *parent)
    : QWidget(parent)
    , m_today(std::move(today))
{
    setObjectName(QStringLiteral("quelt"));
    setWindowTitle(QStringLiteral("Ксантира других культур"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);
    setFont(WindowBaseFont());
    FillWith(this, kRowColour);

    m_sheets = new NumeralSheets(this);
    connect(m_sheets, &NumeralSheets::pictureRowPaint, this, &Tquelt::paintRow);

    m_inputBar = new InputBar(this);
    connect(m_sheets, &NumeralSheets::numeralFontUnavailable, this, [this] {
        m_inputBar->showNotice(QStringLiteral("Шрифты цифр не удалось загрузить: их ряды оставлены пустыми"));
    });
    connect(m_inputBar->input(), &QLineEdit::textChanged, this, &Tquelt::ze1Change);
    connect(m_inputBar->spinButton(), &SpinButton::upClick, this, &Tquelt::SpinButton1UpClick);
    connect(m_inputBar->spinButton(), &SpinButton::downClick, this, &Tquelt::SpinButton1DownClick);

    auto *close = new QAction(QStringLiteral("Ende"), this);
    close->setObjectName(QStringLiteral("M2"));
    close->setShortcut(Qt::Key_Escape);
    addAction(close);
    connect(close, &QAction::triggered, this, &Tquelt::schl1Click);

    auto *readClipboard = new QAction(QStringLiteral("Прочитать число из буфера"), this);
    readClipboard->setObjectName(QStringLiteral("readClipboard"));
    readClipboard->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    readClipboard->setShortcutContext(Qt::WindowShortcut);
    addAction(readClipboard);
    connect(readClipboard, &QAction::triggered, this, &Tquelt::readNumeralFromClipboard);
    m_sheets->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_sheets->addAction(readClipboard);
    setAcceptDrops(true);

    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    m_inputBar->input()->setFocus();
}

Tquelt::~Tquelt() = default;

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

void Tquelt::readNumeral(const QString &text)
{
    const std::optional<numerals::ReadBack> read = numerals::ReadNumeral(text.toStdU16String());
    if (!read) {
        m_inputBar->showReadResult(QStringLiteral("Не удалось прочитать число"));
        return;
    }
    QStringList names;
    for (const numerals::Reading &reading : read->readings) {
        if (reading.value == read->value)
            names.append(QString::fromStdString(app::SystemCaption(*reading.system)));
    }
    m_inputBar->showReadResult(QStringLiteral("Прочитано: ") + names.join(QStringLiteral(", ")));
    m_inputBar->writeText(QString::number(read->value));
}

void Tquelt::readNumeralFromClipboard()
{
    readNumeral(QGuiApplication::clipboard()->text());
}

void Tquelt::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void Tquelt::dropEvent(QDropEvent *event)
{
    readNumeral(event->mimeData()->text());
    event->acceptProposedAction();
}

void Tquelt::FormActivate()
{
    // Registering adds only the numeral families, which the row fonts take by
    // name: the list from before serves both steps.
    const QStringList installed = QFontDatabase::families();
    m_fonts.RegisterMissing(installed);
    m_inputBar->writeText(QString::number(kDayZero.daysTo(m_today())));
    m_sheets->applyRowFonts(installed);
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
    for (const RowSpec &row : app::LeadingPictureRows())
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

void Tquelt::PB2Paint()
{
    paintPictureRow(Row("PB2"));
}

void Tquelt::PB1Paint()
{
    paintPictureRow(Row("PB1"));
}

void Tquelt::PB9Paint()
{
    paintPictureRow(Row("PB9"));
}

void Tquelt::paintRow(const RowSpec &row)
{
    if (row.refresh == app::RefreshPass::AheadOfText)
        paintPictureRow(row);
    else
        PaintBox11Paint();  // the Maya row is drawn by the text refresh
}

void Tquelt::paintPictureRow(const RowSpec &row)
{
    m_inputBar->setMessage({});
    const numerals::InputVerdict verdict = numerals::CheckPictureInput(m_inputBar->text().toStdU16String());
    if (verdict.action == InputAction::OutOfRange && row.reportsRange)
        showRangeMessage();
    if (verdict.action == InputAction::Draw)
        drawPicture(row, verdict.value);
}

void Tquelt::PaintBox11Paint()
{
    m_inputBar->setMessage({});
    numerals::InputVerdict verdict = numerals::CheckTextInput(m_inputBar->text().toStdU16String());
    if (verdict.action == InputAction::ResetToZero) {
        m_inputBar->writeText(QStringLiteral("0"));  // runs a whole nested cycle on "0"
        verdict = numerals::CheckTextInput(m_inputBar->text().toStdU16String());
    }
    if (verdict.action == InputAction::OutOfRange)
        showRangeMessage();
    if (verdict.action != InputAction::Draw)
        return;

    const std::u16string raw = m_inputBar->text().toStdU16String();
    for (const RowSpec &row : app::TextRefreshRows()) {
        if (row.kind == app::RowKind::PaintBox)
            drawPicture(row, verdict.value);
        else
            m_sheets->showText(row, row.convert(raw));
    }
}

void Tquelt::drawPicture(const RowSpec &row, int n)
{
    PaintBox *box = m_sheets->paintBox(row);
    pictures::ImageList images = row.compose(n);
    // An image that cannot be loaded leaves the box as it was.
    if (const std::optional<QImage> strip = pictures::DrawStrip(box->size(), images, m_inputBar->imageHolder()))
        box->showStrip(*strip, QPoint(row.stripOffset.x, row.stripOffset.y), std::move(images));
}
