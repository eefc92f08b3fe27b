#include "app/main_window.h"

#include "app/glyph_panel.h"
#include "app/paint_box.h"
#include "app/spin_button.h"
#include "app/system_fonts.h"
#include "pictures/image_strip.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <limits>

using app::Column;
using app::RowKind;
using app::RowSpec;

namespace {

constexpr QSize kClientSize(1112, 656);
constexpr int kBottomBarHeight = 41;
constexpr int kRowHeight = 38;
constexpr int kLeftColumnWidth = 548;
constexpr int kRightColumnWidth = 556;
constexpr int kCaptionWidth = 120;
constexpr int kFullWidthCaptionWidth = 124;
constexpr int kSheetHeight = 587;
constexpr int kEmptyStripPos = 15;  // below the last row of the second sheet's right column
constexpr QColor kBarColour(240, 240, 240);
constexpr QColor kCaptionColour(0, 0, 128);

const QDate kDayZero(1899, 12, 30);

QString RangeMessage()
{
    return QStringLiteral("Число должно быть больше 0 и меньше ") + QString::number(numerals::kLargestNumber + 1);
}

QFont PixelFont(const QString &family, int pixelHeight, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void Fill(QWidget *widget, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QWidget *Panel(QWidget *parent, const QString &name, const QRect &geometry, QColor colour = Qt::white)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    Fill(panel, colour);
    return panel;
}

} // namespace

Tquelt::Tquelt(DateSource today, QWidget *parent)
    : QWidget(parent)
    , m_today(std::move(today))
    , m_valueControls(app::Rows().size(), nullptr)
{
    setObjectName(QStringLiteral("quelt"));
    setWindowTitle(QStringLiteral("Ксантира других культур"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);
    setFont(PixelFont(SystemFamily(u"Verdana"), 12));
    Fill(this, Qt::white);

    buildSheets();
    buildBottomBar();

    auto *close = new QAction(QStringLiteral("Ende"), this);
    close->setObjectName(QStringLiteral("M2"));
    close->setShortcut(Qt::Key_Escape);
    addAction(close);
    connect(close, &QAction::triggered, this, &Tquelt::schl1Click);

    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    m_ze1->setFocus();
}

Tquelt::~Tquelt() = default;

QWidget *Tquelt::valueControl(const RowSpec &row) const
{
    return m_valueControls.at(std::size_t(&row - app::Rows().data()));
}

void Tquelt::buildBottomBar()
{
    auto *bar = Panel(this, QStringLiteral("P1"),
                      QRect(0, kClientSize.height() - kBottomBarHeight, kClientSize.width(), kBottomBarHeight), kBarColour);

    auto *l1 = new QLabel(QStringLiteral("Число"), bar);
    l1->setObjectName(QStringLiteral("l1"));
    l1->setGeometry(24, 12, 41, 16);
    l1->setFont(baseFont(13));

    m_ze1 = new QLineEdit(QStringLiteral("0"), bar);
    m_ze1->setObjectName(QStringLiteral("ze1"));
    m_ze1->setGeometry(80, 10, 113, 22);
    m_ze1->setMaxLength(std::numeric_limits<int>::max());
    connect(m_ze1, &QLineEdit::textChanged, this, &Tquelt::ze1Change);

    m_spinButton = new SpinButton(bar);
    m_spinButton->setObjectName(QStringLiteral("SpinButton1"));
    m_spinButton->setGeometry(200, 4, 20, 32);
    connect(m_spinButton, &SpinButton::upClick, this, &Tquelt::SpinButton1UpClick);
    connect(m_spinButton, &SpinButton::downClick, this, &Tquelt::SpinButton1DownClick);

    m_l3 = new QLabel(bar);
    m_l3->setObjectName(QStringLiteral("l3"));
    m_l3->setTextFormat(Qt::PlainText);
    m_l3->move(248, 12);

    m_zI2 = new QLabel(bar);
    m_zI2->setObjectName(QStringLiteral("zI2"));
    m_zI2->move(552, 32);
    m_zI2->hide();
}

void Tquelt::buildSheets()
{
    auto *content = Panel(this, QStringLiteral("P3"),
                               QRect(0, 0, kClientSize.width(), kClientSize.height() - kBottomBarHeight));
    m_PG1 = new QTabWidget(content);
    m_PG1->setObjectName(QStringLiteral("PG1"));
    m_PG1->setGeometry(content->rect());
    m_PG1->setFocusPolicy(Qt::NoFocus);
    m_PG1->tabBar()->setFocusPolicy(Qt::NoFocus);
    m_PG1->tabBar()->setFont(baseFont(11));

    for (int tab : {1, 2}) {
        auto *sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("T%1").arg(tab));
        Fill(sheet, Qt::white);
        m_PG1->addTab(sheet, QStringLiteral("Ксантира %1").arg(tab));
        for (Column column : {Column::FullWidth, Column::Left, Column::Right})
            buildColumn(sheet, column, tab);
    }
}

void Tquelt::buildColumn(QWidget *sheet, Column column, int tab)
{
    struct ColumnPlace {
        int tab;
        Column column;
        const char *name;
        QRect geometry;
    };
    static constexpr std::array kColumns{
        ColumnPlace{1, Column::FullWidth, "sp40", QRect()},
        ColumnPlace{1, Column::Left, "P2", QRect(0, kRowHeight, kLeftColumnWidth, kSheetHeight - kRowHeight)},
        ColumnPlace{1, Column::Right, "P11", QRect(kLeftColumnWidth, kRowHeight, kRightColumnWidth, kSheetHeight - kRowHeight)},
        ColumnPlace{2, Column::Left, "P5", QRect(0, 0, kLeftColumnWidth, kSheetHeight)},
        ColumnPlace{2, Column::Right, "P32", QRect(kLeftColumnWidth, 0, kRightColumnWidth, kSheetHeight)},
    };
    const auto place = std::ranges::find_if(kColumns, [&](const ColumnPlace &p) { return p.tab == tab && p.column == column; });
    if (place == kColumns.end())
        return;

    // The full-width row is a row strip of the sheet itself.
    QWidget *panel = column == Column::FullWidth ? sheet : Panel(sheet, QString::fromLatin1(place->name), place->geometry);
    const int width = column == Column::FullWidth ? kLeftColumnWidth + kRightColumnWidth : place->geometry.width();
    for (const RowSpec &row : app::Rows()) {
        if (row.place.tab == tab && row.place.column == column)
            buildRow(panel, row, width);
    }
    if (tab == 2 && column == Column::Right)
        Panel(panel, QStringLiteral("sp29"), QRect(0, kRowHeight * (kEmptyStripPos - 1), width, kRowHeight));
}

void Tquelt::buildRow(QWidget *column, const RowSpec &row, int width)
{
    auto *strip = Panel(column, QString::fromLatin1(row.place.rowPanel), QRect(0, kRowHeight * (row.place.pos - 1), width, kRowHeight));
    const int captionWidth = row.place.column == Column::FullWidth ? kFullWidthCaptionWidth : kCaptionWidth;

    auto *caption = new QLabel(QString::fromUtf8(row.caption), strip);
    caption->setObjectName(QString::fromLatin1(row.place.captionPanel));
    caption->setTextFormat(Qt::PlainText);
    caption->setGeometry(0, 0, captionWidth, kRowHeight);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setFont(baseFont(13));
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, kCaptionColour);
    caption->setPalette(palette);

    const QRect valueArea(captionWidth, 0, strip->width() - captionWidth, kRowHeight);
    QWidget *control = nullptr;
    switch (row.kind) {
    case RowKind::Panel: {
        auto *panel = new GlyphPanel(strip);
        panel->setFont(baseFont(row.font.height, row.font.bold));
        panel->setGeometry(valueArea);
        control = panel;
        break;
    }
    case RowKind::RomanLabel:
        m_l2 = new QLabel(strip);
        m_l2->setTextFormat(Qt::PlainText);
        m_l2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_l2->setFont(baseFont(row.font.height, row.font.bold));
        m_l2->move(valueArea.topLeft());
        control = m_l2;
        break;
    case RowKind::PaintBox: {
        auto *box = new PaintBox(strip);
        box->setGeometry(valueArea);
        box->setHandler([this, handler = PaintHandler(row)] { (this->*handler)(); });
        control = box;
        break;
    }
    }
    control->setObjectName(QString::fromLatin1(row.control));
    m_valueControls[std::size_t(&row - app::Rows().data())] = control;
}

Tquelt::Handler Tquelt::PaintHandler(const RowSpec &row)
{
    static const std::array<std::pair<std::string_view, Handler>, 4> kHandlers{{
        {"PB7", &Tquelt::PaintBox11Paint},
        {"PB1", &Tquelt::PB1Paint},
        {"PB2", &Tquelt::PB2Paint},
        {"PB9", &Tquelt::PB9Paint},
    }};
    return std::ranges::find(kHandlers, std::string_view(row.control), &std::pair<std::string_view, Handler>::first)->second;
}

bool Tquelt::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !m_started) {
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

void Tquelt::FormActivate()
{
    m_fonts.RegisterMissing(QFontDatabase::families());
    writeBox(QString::number(kDayZero.daysTo(m_today())));
    applyRowFonts();
}

void Tquelt::applyRowFonts()
{
    const QStringList installed = QFontDatabase::families();
    for (const RowSpec &row : app::Rows()) {
        if (row.kind == RowKind::Panel) {
            QWidget *panel = valueControl(row);
            QFont font = panel->font();
            font.setFamily(SystemFamily(QString::fromLatin1(row.font.family), installed));
            panel->setFont(font);
        }
    }
}

QFont Tquelt::baseFont(int pixelHeight, bool bold) const
{
    return PixelFont(font().family(), pixelHeight, bold);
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
    PB2Paint();
    PB1Paint();
    PB9Paint();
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
    // Two's-complement wrap-around, done unsigned so that it is defined.
    auto n = static_cast<std::int32_t>(static_cast<std::uint32_t>(numerals::ReadNumber(m_ze1->text().toStdU16String()))
                                       + static_cast<std::uint32_t>(step));
    if (step > 0 && n > numerals::kLargestNumber)
        n = numerals::kLargestNumber;
    if (step < 0 && n < numerals::kSmallestNumber)
        n = numerals::kSmallestNumber;
    writeBox(QString::number(n));
}

void Tquelt::writeBox(const QString &text)
{
    if (m_ze1->text() != text)
        m_ze1->setText(text);
}

void Tquelt::setMessage(const QString &text)
{
    if (m_l3->text() == text)
        return;
    m_l3->setText(text);
    m_l3->adjustSize();
}

void Tquelt::showRangeMessage()
{
    setMessage(RangeMessage());
}

std::optional<int> Tquelt::pictureRowGuard(bool reportsRange)
{
    constexpr qsizetype kLongestPictureText = 6;
    const QString text = m_ze1->text();
    setMessage({});
    if (text.isEmpty() || text.size() > kLongestPictureText)
        return std::nullopt;
    const int n = numerals::ReadNumber(text.toStdU16String());
    if (n > numerals::kLargestNumber || n < numerals::kSmallestNumber) {
        if (reportsRange)
            showRangeMessage();
        return std::nullopt;
    }
    return n;
}

void Tquelt::PB2Paint()
{
    if (const auto n = pictureRowGuard(true))
        drawPicture(*app::FindRow("PB2"), *n);
}

void Tquelt::PB1Paint()
{
    if (const auto n = pictureRowGuard(false))
        drawPicture(*app::FindRow("PB1"), *n);
}

void Tquelt::PB9Paint()
{
    if (const auto n = pictureRowGuard(true))
        drawPicture(*app::FindRow("PB9"), *n);
}

void Tquelt::PaintBox11Paint()
{
    setMessage({});
    if (m_ze1->text().isEmpty())
        return;
    if (!numerals::ConvertInteger(m_ze1->text().toStdU16String()).ok)
        writeBox(QStringLiteral("0"));

    const std::u16string raw = m_ze1->text().toStdU16String();
    const int n = numerals::ReadNumber(raw);
    if (n > numerals::kLargestNumber || n < numerals::kSmallestNumber) {
        showRangeMessage();
        return;
    }
    for (const RowSpec &row : app::TextRefreshRows())
        writeTextRow(row, raw, n);
}

void Tquelt::writeTextRow(const RowSpec &row, std::u16string_view raw, int n)
{
    switch (row.kind) {
    case RowKind::Panel:
        if (row.convert)
            static_cast<GlyphPanel *>(valueControl(row))->setGlyphText(row.convert(raw));
        break;
    case RowKind::RomanLabel: {
        const QString roman = QString::fromStdU16String(row.convert(raw));
        if (m_l2->text() != roman) {
            m_l2->setText(roman);
            m_l2->adjustSize();
        }
        break;
    }
    case RowKind::PaintBox:
        drawPicture(row, n);
        break;
    }
}

namespace {

// The hidden holder zI2: it shows the image last loaded and takes its size.
class LabelHolder final : public pictures::ImageHolder
{
public:
    explicit LabelHolder(QLabel &label) : m_label(label) {}

    void hold(const QImage &image) override
    {
        m_label.setPixmap(QPixmap::fromImage(image));
        m_label.resize(image.size());
    }
    QImage picture() const override { return m_label.pixmap().toImage(); }

private:
    QLabel &m_label;
};

} // namespace

void Tquelt::drawPicture(const RowSpec &row, int n)
{
    if (!row.compose)
        return;
    auto *box = static_cast<PaintBox *>(valueControl(row));
    pictures::ImageList images = row.compose(n);
    LabelHolder holder(*m_zI2);
    // An image that cannot be loaded leaves the box as it was.
    if (const std::optional<QImage> strip = pictures::DrawStrip(box->size(), images, holder))
        box->showStrip(*strip, QPoint(row.stripOffset.x, row.stripOffset.y), std::move(images));
}
