// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility/window_accessibility.h"

#include "app/accessibility/numbered_parts.h"
#include "app/accessibility/own_interfaces.h"
#include "app/accessibility/widget_part.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <vector>

namespace {

// One tab of the bar, an object that no widget stands for.
class SheetTab final : public WidgetPart, public QAccessibleActionInterface
{
public:
    SheetTab(QTabBar *tabs, int index)
        : WidgetPart(tabs)
        , m_index(index)
    { }

    bool isValid() const override { return WidgetPart::isValid() && m_index < tabs()->count(); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return {};
        QString name = tabs()->tabText(m_index);
        return name.remove(u'&');
    }
    QRect rect() const override
    {
        const QRect tab = tabs()->tabRect(m_index);
        return QRect(tabs()->mapToGlobal(tab.topLeft()), tab.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.selected = tabs()->currentIndex() == m_index;
        state.invisible = !tabs()->isVisible();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            tabs()->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QTabBar *tabs() const { return static_cast<QTabBar *>(owner()); }

    int m_index;
};

// The bar with its tabs only: its scroll buttons never show, for both tabs fit.
class SheetTabsAccessible final : public QAccessibleWidget
{
public:
    explicit SheetTabsAccessible(QTabBar *tabs)
        : QAccessibleWidget(tabs, QAccessible::PageTabList)
    { }

    int childCount() const override { return tabs()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        return index < 0 || index >= childCount() ? nullptr : m_tabs.at(tabs(), index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_tabs.indexOf(child); }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const int index = tabs()->tabAt(tabs()->mapFromGlobal(QPoint(x, y)));
        return index < 0 ? nullptr : child(index);
    }

private:
    QTabBar *tabs() const { return static_cast<QTabBar *>(widget()); }

    NumberedParts<SheetTab> m_tabs;
};

enum class Part { Frame, SheetTabs };

OwnInterfaces<Part> &WindowParts()
{
    static OwnInterfaces<Part> parts;
    return parts;
}

QAccessibleInterface *WindowAccessibleFactory(const QString &, QObject *object)
{
    const auto part = WindowParts().constFind(object);
    if (part == WindowParts().cend())
        return nullptr;
    if (*part == Part::Frame)
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return new SheetTabsAccessible(static_cast<QTabBar *>(object));
}

// The ids of an object and of all below it.
void CollectIds(QAccessibleInterface *object, std::vector<QAccessible::Id> &ids)
{
    ids.push_back(QAccessible::uniqueId(object));
    for (int index = 0; index < object->childCount(); ++index) {
        if (QAccessibleInterface *child = object->child(index))
            CollectIds(child, ids);
    }
}

// Qt tells a screen reader that a sheet brought to the front is showing, never
// that it is visible: a reader that met the sheet hidden, as it meets the one
// behind at the start, keeps it invisible and finds none of its rows. Each
// time a sheet shows, its object is told gone and a new one made in its
// place, with new objects below it: the reader asks them their states anew.
class SheetRenewal final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous() && QAccessible::isActive())
            renew(static_cast<QWidget *>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    static void renew(QWidget *sheet)
    {
        QAccessibleInterface *old = QAccessible::queryAccessibleInterface(sheet);
        std::vector<QAccessible::Id> ids;
        CollectIds(old, ids);
        QAccessibleEvent gone(old, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
        for (QAccessible::Id id : ids)
            QAccessible::deleteAccessibleInterface(id);
        QAccessibleEvent made(sheet, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&made);
    }
};

} // namespace

void MakeWindowAccessible(QWidget *window, QTabWidget &sheets)
{
    MakeFrameAccessible(window);
    GiveOwnInterface(WindowParts(), &WindowAccessibleFactory, sheets.tabBar(), Part::SheetTabs);
    auto *renewal = new SheetRenewal(&sheets);
    for (int index = 0; index < sheets.count(); ++index)
        sheets.widget(index)->installEventFilter(renewal);
}

void MakeFrameAccessible(QWidget *window)
{
    GiveOwnInterface(WindowParts(), &WindowAccessibleFactory, window, Part::Frame);
}
