// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/guide/guide_window.h"

#include "app/language/language_choice.h"
#include "app/widgets/label_text.h"
#include "app/widgets/qt_text.h"
#include "app/widgets/row_drawing.h"
#include "app/widgets/window_behaviour.h"
#include "app/widgets/window_fonts.h"
#include "app/widgets/window_layout.h"
#include "app/window/row_clipboard.h"
#include "app/window/shown_readings.h"
#include "numerals/input_rules.h"
#include "numerals/row_notes.h"
#include "numerals/standard_forms.h"
#include "numerals/system_guide.h"
#include "rows/row_readings.h"

#include <QAction>
#include <QApplication>
#include <QCollator>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

using numerals::SystemKind;
using rows::RowSpec;
using namespace app::layout;

namespace {

// The kinds in the order the list shows them: the title of their group and
// the word for one system of the kind.
struct KindTexts {
    SystemKind kind;
    const char *group;
    const char *one;
};
constexpr KindTexts kKinds[] = {
    {SystemKind::Historical, QT_TRANSLATE_NOOP("GuideWindow", "Системы прошлого"),
     QT_TRANSLATE_NOOP("GuideWindow", "Система прошлого")},
    {SystemKind::LivingDigits, QT_TRANSLATE_NOOP("GuideWindow", "Цифры и числительные наших дней"),
     QT_TRANSLATE_NOOP("GuideWindow", "Цифры наших дней")},
    {SystemKind::Code, QT_TRANSLATE_NOOP("GuideWindow", "Коды"), QT_TRANSLATE_NOOP("GuideWindow", "Код")},
    {SystemKind::Invented, QT_TRANSLATE_NOOP("GuideWindow", "Вымышленные письмена"),
     QT_TRANSLATE_NOOP("GuideWindow", "Вымышленное письмо")},
};

const KindTexts &TextsOf(SystemKind kind)
{
    return *std::ranges::find(kKinds, kind, &KindTexts::kind);
}

// Where a list item keeps the index of its row in the row table, and the
// system's full name; group titles have neither.
constexpr int kRowRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;

// The row drawn for study, and each sign of the table of signs.
constexpr qreal kStudyScale = 1.5;
constexpr qreal kSignScale = 1.5;
constexpr int kSignTextPixels = 36; // a sign the row cannot draw, written out
// Room around a drawn sign, and around the details.
constexpr int kSignPadding = 8;
constexpr int kDrawingMargin = 6;
constexpr int kDetailsMargin = 12;

// Pixel heights of the guide's texts.
constexpr int kTitlePixels = 22;
constexpr int kHeadingPixels = 15;
constexpr int kTextPixels = 13;
constexpr int kReadingPixels = 20;

const QColor kQuietColour(90, 90, 90);
const QColor kFrameColour(200, 200, 200);

const RowSpec *RowOf(const QListWidgetItem *item)
{
    if (!item || !item->data(kRowRole).isValid())
        return nullptr;
    return &rows::Rows()[std::size_t(item->data(kRowRole).toInt())];
}

// A drawing no wider than what it shows, with some room after it.
void FitToInk(RowDrawing &drawing)
{
    drawing.setFixedSize(drawing.sizeHint());
    const int inked = InkedReach(drawing.grab().toImage());
    drawing.setFixedWidth(std::min(drawing.sizeHint().width(), inked + kSignPadding));
}

QLabel *NewLabel(QWidget *parent, int pixels, bool bold = false)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(WindowFont(*parent, pixels, bold));
    return label;
}

// A line of text a keyboard user can reach, select and copy, and a screen reader reads.
void MakeReadable(QLabel *label)
{
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
}

// A system in the list: its caption, and below it its full name in grey
// where that differs.
class SystemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (index.data(kNameRole).isValid())
            size.rheight() += QFontMetrics(NameFont(option.font)).lineSpacing() + 2;
        return size;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QVariant name = index.data(kNameRole);
        if (!name.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString caption = item.text;
        item.text.clear();
        const QWidget *view = option.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);

        const bool selected = item.state & QStyle::State_Selected;
        const QRect text = item.rect.adjusted(4, 1, -4, -1);
        painter->save();
        painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(item.font);
        const QFontMetrics captionMetrics(item.font);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignTop,
                          captionMetrics.elidedText(caption, Qt::ElideRight, text.width()));
        const QFont nameFont = NameFont(item.font);
        painter->setFont(nameFont);
        if (!selected)
            painter->setPen(kQuietColour);
        painter->drawText(text.adjusted(0, captionMetrics.lineSpacing(), 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          QFontMetrics(nameFont).elidedText(name.toString(), Qt::ElideRight, text.width()));
        painter->restore();
    }

private:
    static QFont NameFont(QFont font)
    {
        font.setPixelSize(std::max(1, font.pixelSize() - 1));
        return font;
    }
};

// How far Up, Down, Page Up and Page Down move in the list; 0 for other keys.
int StepOf(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return -1;
    case Qt::Key_Down:
        return +1;
    case Qt::Key_PageUp:
        return -10;
    case Qt::Key_PageDown:
        return +10;
    default:
        return 0;
    }
}

} // namespace

GuideWindow::GuideWindow(const ShownReadings &readings, const RowClipboard &clipboard, QLineEdit &box, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_readings(readings)
    , m_clipboard(clipboard)
    , m_box(box)
{
    setObjectName(QStringLiteral("guideWindow"));
    setWindowTitle(tr("Справочник по системам счисления"));
    setAccessibleName(windowTitle());
    const QSize size(1000, 720);
    resize(screen() ? size.boundedTo(screen()->availableSize()) : size);

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("guideSearch"));
    m_search->setPlaceholderText(tr("Найти: майя, roman, иврит…"));
    m_search->setClearButtonEnabled(true);
    m_search->setAccessibleName(tr("Поиск системы"));
    m_search->setAccessibleDescription(tr("Название по-русски или по-английски. Стрелки вверх и вниз выбирают "
                                          "систему, Enter переходит к её описанию, Esc закрывает справочник."));
    m_search->installEventFilter(this);
    connect(m_search, &QLineEdit::textChanged, this, &GuideWindow::filter);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("guideList"));
    m_list->setAccessibleName(tr("Системы счисления"));
    m_list->setFont(WindowFont(*this, kTextPixels));
    m_list->setItemDelegate(new SystemDelegate(m_list));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFixedWidth(330);
    m_list->installEventFilter(this);
    connect(m_list, &QListWidget::currentItemChanged, this, &GuideWindow::choose);

    m_nothingFound = NewLabel(this, kTextPixels);
    m_nothingFound->setText(tr("Ничего не найдено. Попробуйте часть названия: «римск», «maya»."));
    m_nothingFound->setObjectName(QStringLiteral("guideNothingFound"));
    m_nothingFound->hide();

    m_status = NewLabel(this, kTextPixels);
    m_status->setObjectName(QStringLiteral("guideStatus"));

    auto *finder = new QVBoxLayout;
    finder->addWidget(m_search);
    finder->addWidget(m_list, 1);
    finder->addWidget(m_nothingFound);
    finder->addWidget(m_status);

    auto *columns = new QHBoxLayout;
    columns->addLayout(finder, 0);
    columns->addWidget(buildDetails(), 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(new LanguageChoice(this));

    CloseOnEscape(*this);

    connect(&m_box, &QLineEdit::textChanged, this, &GuideWindow::followBox);
    followBox();
    fillList();
    m_search->setFocus();
}

QWidget *GuideWindow::buildDetails()
{
    m_detailsArea = new QScrollArea(this);
    m_detailsArea->setObjectName(QStringLiteral("guideDetails"));
    m_detailsArea->setAccessibleName(tr("Описание системы"));
    m_detailsArea->setWidgetResizable(true);
    m_detailsArea->setFrameShape(QFrame::NoFrame);
    m_detailsArea->setFocusPolicy(Qt::NoFocus);
    m_detailsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_detailsArea->viewport()->installEventFilter(this);
    auto *details = new QWidget(m_detailsArea);
    auto *layout = new QVBoxLayout(details);
    layout->setContentsMargins(kDetailsMargin, 4, kDetailsMargin, kDetailsMargin);

    m_title = NewLabel(details, kTitlePixels, true);
    m_title->setObjectName(QStringLiteral("guideTitle"));
    MakeReadable(m_title);
    layout->addWidget(m_title);
    m_where = NewLabel(details, kTextPixels);
    InkWith(m_where, kQuietColour);
    m_where->setObjectName(QStringLiteral("guideWhere"));
    MakeReadable(m_where);
    layout->addWidget(m_where);
    m_number = NewLabel(details, kTextPixels);
    m_number->setObjectName(QStringLiteral("guideNumber"));
    MakeReadable(m_number);
    layout->addSpacing(6);
    layout->addWidget(m_number);

    m_drawingArea = new QScrollArea(details);
    m_drawingArea->setObjectName(QStringLiteral("guideDrawingArea"));
    m_drawingArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_drawingArea->setWidgetResizable(true);
    m_drawingArea->setFocusPolicy(Qt::NoFocus);
    FillWith(m_drawingArea->viewport(), kRowColour);
    layout->addWidget(m_drawingArea);

    m_reading
        = addSection(layout, tr("Запись"), "guideReading", tr("Запись числа в этой системе, как её показывает строка"));
    m_reading->setFont(WindowFont(*this, kReadingPixels));
    m_copyReading = addCopyButton(
        layout, tr("Копировать запись"), "guideCopyReading",
        [this](const rows::RowSpec &row) { m_clipboard.copyRow(row); }, tr("Запись скопирована"));

    m_standard
        = addSection(layout, tr("Обычная запись"), "guideStandard", tr("Как это число обычно пишут в этой системе"));
    m_standard->setFont(WindowFont(*this, kReadingPixels));
    m_standardWhy = addTextLabel(layout, "guideStandardWhy", tr("Чем обычная запись отличается от строки"));
    InkWith(m_standardWhy, kQuietColour);
    m_copyStandard = addCopyButton(
        layout, tr("Копировать обычную запись"), "guideCopyStandard",
        [this](const rows::RowSpec &row) { m_clipboard.copyStandardForm(row); }, tr("Обычная запись скопирована"));

    m_breakdown = addSection(layout, tr("По знакам"), "guideBreakdown", tr("Число, разобранное по знакам"));
    m_about = addSection(layout, tr("История"), "guideAbout", tr("История системы"));
    m_source = addTextLabel(layout, "guideSource", tr("Источник"));
    InkWith(m_source, kQuietColour);

    addHeading(layout, tr("Знаки системы"));
    m_signs = new QWidget(details);
    m_signs->setObjectName(QStringLiteral("guideSigns"));
    m_signs->setFocusPolicy(Qt::TabFocus);
    m_signs->setAccessibleName(tr("Знаки системы"));
    m_signGrid = new QGridLayout(m_signs);
    m_signGrid->setContentsMargins(0, 0, 0, 0);
    m_signGrid->setSpacing(6);
    layout->addWidget(m_signs);
    layout->addStretch(1);

    m_detailsArea->setWidget(details);
    return m_detailsArea;
}

void GuideWindow::addHeading(QVBoxLayout *layout, const QString &title)
{
    QLabel *heading = NewLabel(layout->parentWidget(), kHeadingPixels, true);
    heading->setText(title);
    InkWith(heading, kCaptionColour);
    layout->addSpacing(12);
    layout->addWidget(heading);
}

// A heading and the text below it.
QLabel *GuideWindow::addSection(QVBoxLayout *layout, const QString &title, const char *name, const QString &description)
{
    addHeading(layout, title);
    return addTextLabel(layout, name, description);
}

QLabel *GuideWindow::addTextLabel(QVBoxLayout *layout, const char *name, const QString &description)
{
    QLabel *label = NewLabel(layout->parentWidget(), kTextPixels);
    label->setObjectName(QString::fromLatin1(name));
    MakeReadable(label);
    label->setAccessibleDescription(description);
    layout->addWidget(label);
    return label;
}

// A button that copies a text of the row shown, as the row's menu does, and says that it did.
QPushButton *GuideWindow::addCopyButton(QVBoxLayout *layout, const QString &text, const char *name, CopyText copy,
                                        const QString &done)
{
    auto *button = new QPushButton(text, layout->parentWidget());
    button->setObjectName(QString::fromLatin1(name));
    connect(button, &QPushButton::clicked, this, [this, copy = std::move(copy), done] {
        copy(*m_row);
        m_status->setText(done);
    });
    layout->addWidget(button, 0, Qt::AlignLeft);
    return button;
}

// Every row under the title of its kind, by caption within a kind.
void GuideWindow::fillList()
{
    QCollator collator(QLocale(QLocale::Russian));
    std::vector<const RowSpec *> rows;
    for (const RowSpec &row : rows::Rows())
        rows.push_back(&row);
    std::ranges::sort(rows, [&](const RowSpec *a, const RowSpec *b) {
        const int kindOrder = int(rows::NoteOf(*a).kind) - int(rows::NoteOf(*b).kind);
        return kindOrder != 0 ? kindOrder < 0 : collator.compare(CaptionOf(*a), CaptionOf(*b)) < 0;
    });
    for (const KindTexts &kind : kKinds) {
        auto *group = new QListWidgetItem(tr(kind.group), m_list);
        group->setFlags(Qt::NoItemFlags);
        QFont font = m_list->font();
        font.setBold(true);
        group->setFont(font);
        group->setForeground(kCaptionColour);
        for (const RowSpec *row : rows) {
            if (rows::NoteOf(*row).kind != kind.kind)
                continue;
            const QString name = QString::fromStdString(numerals::NameOf(rows::NoteOf(*row)));
            auto *item = new QListWidgetItem(CaptionOf(*row), m_list);
            item->setData(kRowRole, int(row - rows::Rows().data()));
            // The name below the caption where it says more.
            if (name != CaptionOf(*row)) {
                item->setData(kNameRole, name);
                item->setData(Qt::AccessibleTextRole, CaptionOf(*row) + QStringLiteral(" — ") + name);
            }
        }
    }
    moveInList(+1);
}

void GuideWindow::filter(const QString &query)
{
    // Both captions of a row, so that either finds it whatever language the window speaks.
    std::vector<std::string> captions;
    for (const RowSpec &row : rows::Rows())
        captions.push_back(rows::OutsideCaption(row) + '\n' + rows::CyrillicCaption(row.caption));
    std::vector<numerals::GuideEntry> entries;
    for (std::size_t i = 0; i < captions.size(); ++i)
        entries.push_back({rows::Rows()[i].id, captions[i]});
    const std::vector<numerals::GuideEntry> found = numerals::FindSystems(query.toStdString(), entries);

    bool anyInGroup = false;
    QListWidgetItem *group = nullptr;
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        const RowSpec *row = RowOf(item);
        if (!row) {
            if (group)
                group->setHidden(!anyInGroup);
            group = item;
            anyInGroup = false;
            continue;
        }
        const bool matches = std::ranges::any_of(found, [&](const auto &entry) { return entry.id == row->id; });
        item->setHidden(!matches);
        anyInGroup = anyInGroup || matches;
    }
    if (group)
        group->setHidden(!anyInGroup);

    m_nothingFound->setVisible(found.empty());
    if (!m_list->currentItem() || m_list->currentItem()->isHidden()) {
        m_list->setCurrentItem(nullptr);
        moveInList(+1);
    }
}

// Steps through the systems shown, over the group titles.
void GuideWindow::moveInList(int step)
{
    const int direction = step > 0 ? 1 : -1;
    int target = m_list->currentRow();
    int moved = 0;
    for (int i = target + direction; i >= 0 && i < m_list->count() && moved != std::abs(step); i += direction) {
        if (!m_list->item(i)->isHidden() && RowOf(m_list->item(i))) {
            target = i;
            ++moved;
        }
    }
    if (target >= 0 && target != m_list->currentRow())
        m_list->setCurrentRow(target);
}

void GuideWindow::choose(QListWidgetItem *item)
{
    if (const RowSpec *row = RowOf(item))
        showSystem(*row);
}

void GuideWindow::open(const RowSpec *row)
{
    if (row) {
        for (int i = 0; i < m_list->count(); ++i) {
            if (RowOf(m_list->item(i)) != row)
                continue;
            if (m_list->item(i)->isHidden())
                m_search->clear();
            m_list->setCurrentRow(i);
        }
    }
    showNumber();
    BringToFront(*this);
}

void GuideWindow::showSystem(const RowSpec &row)
{
    if (m_row == &row)
        return;
    m_row = &row;
    const numerals::RowNote &note = rows::NoteOf(row);
    SetLeftToRight(*m_title, QString::fromStdString(numerals::NameOf(note)));
    m_where->setText(tr("%1 · строка «%2» на листе «Ксантира %3»")
                         .arg(tr(TextsOf(note.kind).one), CaptionOf(row))
                         .arg(row.place.tab));
    SetLeftToRight(*m_about, QString::fromStdString(numerals::AboutOf(note)));
    SetLeftToRight(*m_source, tr("Источник: %1").arg(QString::fromStdString(numerals::SourceOf(note))));

    delete m_drawingArea->takeWidget();
    auto *ground = new QWidget;
    FillWith(ground, kRowColour);
    auto *margins = new QHBoxLayout(ground);
    margins->setContentsMargins(kDrawingMargin, kDrawingMargin, kDrawingMargin, kDrawingMargin);
    m_drawing = new RowDrawing(row, kStudyScale, ground);
    m_drawing->setObjectName(QStringLiteral("guideDrawing"));
    m_drawing->setFocusPolicy(Qt::TabFocus);
    margins->addWidget(m_drawing);
    margins->addStretch(1);
    m_drawingArea->setWidget(ground);
    const int scrollBar = m_drawingArea->horizontalScrollBar()->sizeHint().height();
    m_drawingArea->setFixedHeight(m_drawing->sizeHint().height() + 2 * kDrawingMargin + scrollBar
                                  + 2 * m_drawingArea->frameWidth());

    showSigns();
    showNumber();
    m_detailsArea->verticalScrollBar()->setValue(0);
}

// Each sign alone, drawn as the row draws it where it can, written out
// where the row's font and pictures lack it, with its value below, all as
// wide as the widest; the values and the signs for the ear.
void GuideWindow::showSigns()
{
    qDeleteAll(m_signCells);
    m_signCells.clear();
    QStringList spoken;
    int widest = 0;
    for (const numerals::GuideSign &sign : numerals::SignsOfSystem(m_row->id, m_row->convert)) {
        const int value = sign.value;
        // A label, so that a screen reader takes the cell for the text it is named by.
        auto *cell = new QLabel(m_signs);
        cell->setObjectName(QStringLiteral("guideSign"));
        cell->setFrameShape(QFrame::Box);
        QPalette palette = cell->palette();
        palette.setColor(QPalette::WindowText, kFrameColour);
        cell->setPalette(palette);
        FillWith(cell, kRowColour);
        QWidget *drawing = nullptr;
        if (RowDrawing::DrawsSign(*m_row, sign)) {
            auto *drawn = new RowDrawing(*m_row, kSignScale, cell);
            drawn->setSign(sign);
            FitToInk(*drawn);
            drawing = drawn;
        } else {
            auto *written = NewLabel(cell, kSignTextPixels);
            written->setWordWrap(false);
            written->setText(FromUtf8(sign.text));
            InkWith(written, kNumeralColour);
            written->setFixedSize(written->sizeHint());
            drawing = written;
        }
        auto *valueLabel = NewLabel(cell, kTextPixels, true);
        valueLabel->setWordWrap(false);
        valueLabel->setText(QString::number(value));
        valueLabel->setAlignment(Qt::AlignCenter);
        InkWith(valueLabel, kCaptionColour);
        auto *cellLayout = new QVBoxLayout(cell);
        cellLayout->setContentsMargins(kSignPadding, 2, 2, 4);
        cellLayout->setSpacing(0);
        cellLayout->addWidget(drawing, 0, Qt::AlignLeft);
        cellLayout->addWidget(valueLabel);
        cell->setFixedHeight(cellLayout->sizeHint().height()); // a label's own size is its text's

        const QString reading = FromUtf8(sign.text);
        cell->setAccessibleName(tr("%1 — знак %2").arg(value).arg(reading));
        spoken << tr("%1 — %2").arg(reading).arg(value);
        widest = std::max(widest, drawing->width());
        m_signCells.push_back(cell);
    }
    for (QFrame *cell : m_signCells)
        cell->setFixedWidth(widest + kSignPadding + 4);
    m_signs->setAccessibleDescription(spoken.join(QStringLiteral("; ")));
    placeSigns();
}

// As many signs to a line as the details have room for.
void GuideWindow::placeSigns()
{
    while (QLayoutItem *item = m_signGrid->takeAt(0))
        delete item;
    for (int column = 0; column < m_signGrid->columnCount(); ++column)
        m_signGrid->setColumnStretch(column, 0);
    if (m_signCells.empty())
        return;
    const int room = m_detailsArea->viewport()->width() - 2 * kDetailsMargin;
    const int step = m_signCells.front()->maximumWidth() + m_signGrid->spacing();
    const int columns = std::max(1, (room + m_signGrid->spacing()) / step);
    for (std::size_t i = 0; i < m_signCells.size(); ++i)
        m_signGrid->addWidget(m_signCells[i], int(i) / columns, int(i) % columns);
    m_signGrid->setColumnStretch(columns, 1);
}

// The text of the box changed: the rows were drawn again if it holds a
// number they draw.
void GuideWindow::followBox()
{
    const std::optional<int> number = numerals::DrawnNumber(View(m_box.text()));
    m_boxDrawable = number.has_value();
    if (m_boxDrawable)
        m_boxValue = *number;
    // A closed guide is brought up to date when it is opened again.
    if (isVisible())
        showNumber();
}

void GuideWindow::showNumber()
{
    if (!m_row)
        return;
    const RowSpec &row = *m_row;
    const QString shown = m_readings.number(row);
    const bool drawn = !shown.isEmpty();
    m_drawingArea->setVisible(drawn);
    m_copyReading->setEnabled(drawn);
    if (!drawn) {
        m_number->setText(tr("Строка пока ничего не показывает: введите число от 0 до 79999."));
        for (QLabel *label : {m_reading, m_standard, m_standardWhy, m_breakdown})
            label->clear();
        m_copyStandard->setEnabled(false);
        return;
    }
    const int n = shown.toInt();
    if (!m_boxDrawable)
        m_number->setText(
            tr("Число %1. В поле сейчас нет числа, которое можно нарисовать: показано последнее.").arg(n));
    else if (n != m_boxValue)
        m_number->setText(tr("Число %1 — последнее, что нарисовала строка: число в поле она не показывает.").arg(n));
    else
        m_number->setText(tr("Число %1").arg(n));

    m_drawing->setNumber(n);
    FitToInk(*m_drawing);
    const QString reading = m_readings.reading(row);
    SetLeftToRight(*m_reading, reading);
    m_drawing->setAccessibleName(tr("Строка «%1» для числа %2").arg(CaptionOf(row)).arg(n));
    m_drawing->setAccessibleDescription(reading);

    const QString standard = m_readings.standardForm(row);
    const numerals::StandardForm form = numerals::StandardFormOf(row.id, row.convert, n);
    m_copyStandard->setEnabled(!standard.isEmpty());
    m_standard->setVisible(!standard.isEmpty());
    if (!standard.isEmpty()) {
        SetLeftToRight(*m_standard, standard);
        SetLeftToRight(*m_standardWhy, QString::fromStdString(numerals::WhyOf(form)));
    } else {
        m_standard->clear();
        m_standardWhy->setText(form.why.empty()
                                   ? tr("Другой обычной записи у этой системы нет: пишут так, как в строке.")
                                   : tr("Для этого числа она совпадает с записью строки."));
    }

    SetLeftToRight(*m_breakdown, m_readings.breakdown(row));
}

bool GuideWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (m_detailsArea && watched == m_detailsArea->viewport() && event->type() == QEvent::Resize)
        placeSigns();
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Up and Down go on in the list, where a screen reader reads the system chosen.
    if (watched == m_search) {
        const int step = StepOf(key->key());
        if (step != 0) {
            moveInList(step);
            m_list->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    if ((watched == m_search || watched == m_list) && enter) {
        m_title->setFocus(Qt::TabFocusReason);
        return true;
    }
    // Typing in the list goes on in the search, a Backspace too.
    const bool typed = !key->text().isEmpty() && key->text().at(0).isPrint() && key->key() != Qt::Key_Space
                       && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (watched == m_list && (typed || key->key() == Qt::Key_Backspace)) {
        m_search->setFocus(Qt::OtherFocusReason);
        QCoreApplication::sendEvent(m_search, event);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
