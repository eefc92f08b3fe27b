// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/guide/system_list.h"

#include "app/accessibility/shown_items.h"
#include "app/accessibility/spoken_lines.h"
#include "app/guide/guide_look.h"
#include "app/widgets/flat_frames.h"
#include "app/widgets/label_text.h"
#include "app/widgets/qt_text.h"
#include "app/widgets/window_fonts.h"
#include "app/widgets/window_layout.h"
#include "numerals/row_notes.h"
#include "numerals/system_guide.h"
#include "rows/row_readings.h"

#include <QAccessible>
#include <QApplication>
#include <QCollator>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

using numerals::SystemKind;
using rows::RowSpec;
using namespace app::guide;
using namespace app::layout;

namespace {

// Where a list item keeps the index of its row in the row table, and the
// system's full name; group titles have neither.
constexpr int kRowRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;

const RowSpec *RowOf(const QListWidgetItem *item)
{
    if (!item || !item->data(kRowRole).isValid())
        return nullptr;
    return &rows::Rows()[std::size_t(item->data(kRowRole).toInt())];
}

// The title of a kind's group.
QString GroupTitle(SystemKind kind)
{
    switch (kind) {
    case SystemKind::Historical:
        return SystemList::tr("Системы прошлого");
    case SystemKind::LivingDigits:
        return SystemList::tr("Цифры и числительные наших дней");
    case SystemKind::Code:
        return SystemList::tr("Коды");
    case SystemKind::Invented:
        return SystemList::tr("Вымышленные письмена");
    }
    Q_UNREACHABLE();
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

// The list tells a screen reader of its current item by its row, and only
// while it has the focus: Qt 6.4's own list view tells it whenever the
// current item changes, taking the screen reader out of the search as it
// follows what is typed, and by its place among the items shown.
class SystemsView final : public QListWidget
{
public:
    using QListWidget::QListWidget;

    void sayCurrent()
    {
        if (!QAccessible::isActive() || currentRow() < 0)
            return;
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(currentRow());
        QAccessible::updateAccessibility(&focus);
    }

protected:
    // Both past QListView's own, whose events name an item by its place among those shown.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override
    {
        QAbstractItemView::currentChanged(current, previous);
        if (hasFocus())
            sayCurrent();
    }
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override
    {
        QAbstractItemView::selectionChanged(selected, deselected);
    }
};

SystemList::SystemList(QWidget *parent)
    : QWidget(parent)
{
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("guideSearch"));
    m_search->setPlaceholderText(tr("Найти: майя, roman, иврит…"));
    m_search->setClearButtonEnabled(true);
    m_search->setAccessibleName(tr("Поиск системы"));
    m_search->setAccessibleDescription(tr("Название по-русски или по-английски. Стрелки вверх и вниз выбирают "
                                          "систему, Enter переходит к её описанию, Esc закрывает справочник."));
    m_search->installEventFilter(this);
    connect(m_search, &QLineEdit::textChanged, this, &SystemList::filter);

    m_list = new SystemsView(this);
    m_list->setObjectName(QStringLiteral("guideList"));
    m_list->setAccessibleName(tr("Системы счисления"));
    m_list->setFont(WindowFont(*this, kTextPixels));
    m_list->setItemDelegate(new SystemDelegate(m_list));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawFlat(*m_list->verticalScrollBar());
    m_list->setFixedWidth(330);
    m_list->installEventFilter(this);
    connect(m_list, &QListWidget::currentItemChanged, this, &SystemList::itemChosen);
    MakeShownItemsAccessible(m_list);

    m_nothingFound = NewTextLabel(this, kTextPixels);
    m_nothingFound->setText(tr("Ничего не найдено. Попробуйте часть названия: «римск», «maya»."));
    m_nothingFound->setObjectName(QStringLiteral("guideNothingFound"));
    m_nothingFound->hide();
    m_announcement = MakeUnseenLine(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_search);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_nothingFound);

    fill();
    // Typing goes to the search from the start.
    m_search->setFocus();
}

// Every row under the title of its kind, by caption within a kind.
void SystemList::fill()
{
    const QCollator collator{QLocale(QLocale::Russian)};
    std::vector<const RowSpec *> rows;
    for (const RowSpec &row : rows::Rows())
        rows.push_back(&row);
    std::ranges::sort(rows, [&](const RowSpec *a, const RowSpec *b) {
        const int kindOrder = int(rows::NoteOf(*a).kind) - int(rows::NoteOf(*b).kind);
        return kindOrder != 0 ? kindOrder < 0 : collator.compare(CaptionOf(*a), CaptionOf(*b)) < 0;
    });
    for (const SystemKind kind : numerals::kSystemKinds) {
        auto *group = new QListWidgetItem(GroupTitle(kind), m_list);
        group->setFlags(Qt::NoItemFlags);
        QFont font = m_list->font();
        font.setBold(true);
        group->setFont(font);
        group->setForeground(kCaptionColour);
        for (const RowSpec *row : rows) {
            if (rows::NoteOf(*row).kind != kind)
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

void SystemList::filter(const QString &query)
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
    // While searching, the first system found is chosen, and it is the one said.
    if (!query.isEmpty() || !m_list->currentItem() || m_list->currentItem()->isHidden()) {
        m_list->setCurrentItem(nullptr);
        moveInList(+1);
    }
    if (query.isEmpty())
        return;
    const QListWidgetItem *first = m_list->currentItem();
    // Said once while more letters find the same.
    m_announcement->setText(found.empty() ? m_nothingFound->text()
                                          : tr("%1. Найдено систем: %2")
                                                .arg(first->data(Qt::AccessibleTextRole).isValid()
                                                         ? first->data(Qt::AccessibleTextRole).toString()
                                                         : first->text())
                                                .arg(found.size()));
    SayLine(m_announcement, SayAgain::No);
}

void SystemList::focusSearch()
{
    m_search->setFocus(Qt::OtherFocusReason);
}

// The list takes the focus on its current system, which a screen reader
// names, not the list alone.
void SystemList::focusList()
{
    m_list->setFocus(Qt::OtherFocusReason);
    m_list->sayCurrent();
}

// Steps through the systems shown, over the group titles.
void SystemList::moveInList(int step)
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

void SystemList::itemChosen(QListWidgetItem *item)
{
    if (const RowSpec *row = RowOf(item))
        emit chosen(*row);
}

void SystemList::choose(const RowSpec &row)
{
    for (int i = 0; i < m_list->count(); ++i) {
        if (RowOf(m_list->item(i)) != &row)
            continue;
        if (m_list->item(i)->isHidden())
            m_search->clear();
        m_list->setCurrentRow(i);
    }
}

const RowSpec *SystemList::current() const
{
    return RowOf(m_list->currentItem());
}

bool SystemList::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Up and Down go on in the list, where a screen reader reads the system chosen.
    if (watched == m_search) {
        const int step = StepOf(key->key());
        if (step != 0) {
            moveInList(step);
            focusList();
            return true;
        }
    }
    if ((watched == m_search || watched == m_list) && enter) {
        emit detailsAsked();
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
