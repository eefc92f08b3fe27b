// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility/window_accessibility.h"

#include "app/accessibility/numbered_parts.h"
#include "app/accessibility/own_interfaces.h"
#include "app/accessibility/widget_part.h"

#include <QAccessibleWidget>
#include <QTabBar>
#include <QWidget>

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

} // namespace

void MakeWindowAccessible(QWidget *window, QTabBar *sheetTabs)
{
    MakeFrameAccessible(window);
    GiveOwnInterface(WindowParts(), &WindowAccessibleFactory, sheetTabs, Part::SheetTabs);
}

void MakeFrameAccessible(QWidget *window)
{
    GiveOwnInterface(WindowParts(), &WindowAccessibleFactory, window, Part::Frame);
}
