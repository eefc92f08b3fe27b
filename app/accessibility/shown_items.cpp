// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility/shown_items.h"

#include "app/accessibility/numbered_parts.h"
#include "app/accessibility/own_interfaces.h"
#include "app/accessibility/widget_part.h"

#include <QAccessibleWidget>
#include <QListWidget>

namespace {

// One row of the list, an object that no widget stands for.
class ShownItem final : public WidgetPart
{
public:
    // Keeps the row's number, not the item, so the part speaks for whatever item holds that row
    // when asked.
    ShownItem(QListWidget *list, int row)
        : WidgetPart(list)
        , m_row(row)
    { }

    // The owner is checked first: once the list is destroyed, list() is null and must not be asked
    // for its count. A row past the end, after items were removed, is invalid too.
    bool isValid() const override { return WidgetPart::isValid() && m_row < list()->count(); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return {};
        // A text set on the item for speech wins over the one drawn; with none set the variant is
        // invalid and the drawn text is used.
        const QVariant spoken = item()->data(Qt::AccessibleTextRole);
        return spoken.isValid() ? spoken.toString() : item()->text();
    }
    QRect rect() const override
    {
        // visualItemRect() counts from the viewport, not from the list's frame, so the viewport
        // does the mapping to the screen.
        const QRect shown = list()->visualItemRect(item());
        return QRect(list()->viewport()->mapToGlobal(shown.topLeft()), shown.size());
    }
    QAccessible::Role role() const override
    {
        // Asked before the kind of item, so that a hidden title is no heading and a hidden item is
        // not counted.
        if (item()->isHidden())
            return QAccessible::NoRole;
        return choosable() ? QAccessible::ListItem : QAccessible::Heading;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = item()->isHidden();
        // A row partly in view still intersects the viewport and counts as on screen.
        state.offscreen = state.invisible || !list()->viewport()->rect().intersects(list()->visualItemRect(item()));
        if (choosable()) {
            state.selectable = true;
            state.focusable = true;
            state.selected = item()->isSelected();
            // Keyboard focus belongs to the list widget; its current item is called focused just
            // while the list has it.
            state.focused = list()->hasFocus() && list()->currentItem() == item();
        }
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType) override { return nullptr; }

private:
    QListWidget *list() const { return static_cast<QListWidget *>(owner()); }
    QListWidgetItem *item() const { return list()->item(m_row); }
    // This flag is what tells an item from a title throughout the class.
    bool choosable() const { return item()->flags() & Qt::ItemIsSelectable; }

    int m_row;
};

class ShownItemsAccessible final : public QAccessibleWidget
{
public:
    explicit ShownItemsAccessible(QListWidget *list)
        : QAccessibleWidget(list, QAccessible::List)
    { }

    // Counts titles and hidden rows as well, so that a child's index equals its row in the list.
    int childCount() const override { return list()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        // The range is checked before at(), which makes parts for each place up to the index:
        // asking first for row 3 makes rows 0 to 3.
        return index < 0 || index >= childCount() ? nullptr : m_items.at(list(), index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_items.indexOf(child); }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QListWidgetItem *item = list()->itemAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
        return item ? child(list()->row(item)) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // currentRow() is -1 when the list has no current item.
        return list()->hasFocus() && list()->currentRow() >= 0 ? child(list()->currentRow()) : nullptr;
    }

private:
    QListWidget *list() const { return static_cast<QListWidget *>(widget()); }

    // Made as children are asked for, and dropped from Qt's registry together with this object.
    NumberedParts<ShownItem> m_items;
};

OwnInterfaces<NothingToKnow> &ShownLists()
{
    static OwnInterfaces<NothingToKnow> lists;
    return lists;
}

// Null for a list not recorded by MakeShownItemsAccessible, so other lists keep Qt's own
// interface.
QAccessibleInterface *ShownItemsFactory(const QString &, QObject *object)
{
    if (!ShownLists().contains(object))
        return nullptr;
    return new ShownItemsAccessible(static_cast<QListWidget *>(object));
}

} // namespace

void MakeShownItemsAccessible(QListWidget *list)
{
    GiveOwnInterface(ShownLists(), &ShownItemsFactory, list);
}
