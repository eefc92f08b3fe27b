// SPDX-License-Identifier: GPL-3.0-or-later
// An accessible object that no widget stands for: a part that a widget
// shows, such as a tab of a bar or the label of a line. It has no children
// and no object of its own, stands in the widget's window as a child of the
// widget, and its text is read, never written.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

class WidgetPart : public QAccessibleInterface
{
public:
    bool isValid() const override { return m_owner; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_owner ? m_owner->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_owner); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override { }

protected:
    explicit WidgetPart(QWidget *owner)
        : m_owner(owner)
    { }

    // The widget that shows the part; null once it is destroyed.
    QWidget *owner() const { return m_owner; }

private:
    QPointer<QWidget> m_owner;
};
