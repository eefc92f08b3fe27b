// SPDX-License-Identifier: GPL-3.0-or-later
// A main window that has been shown and has run its start-up steps, as the
// tests, the probe and the benchmark drive it.
#pragma once

#include "app/main_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <memory>

// The date every test starts on unless it says otherwise: the box opens on 45292.
inline const QDate kTestDate(2024, 1, 1);

// Lets every posted event and the repaints they cause be handled.
void Settle();

struct StartedWindow {
    explicit StartedWindow(QDate today = kTestDate);
    explicit StartedWindow(Tquelt::DateSource today);
    // Closed as the user closes it, so that the next window starts as a new run would.
    ~StartedWindow();
    StartedWindow(const StartedWindow &) = delete;
    StartedWindow &operator=(const StartedWindow &) = delete;

    template<typename Widget = QWidget>
    Widget *child(const QString &name) const
    {
        return window->findChild<Widget *>(name);
    }

    // A row's value control by its name; its sheet is built first, as when
    // the user brings it to the front.
    template<typename Widget = QWidget>
    Widget *control(const QString &name) const
    {
        const rows::RowSpec *row = rows::FindRow(name.toStdString());
        return row ? qobject_cast<Widget *>(window->valueControl(*row)) : nullptr;
    }

    // Brings a tab sheet to the front, as a click on its tab does.
    void showSheet(int tab) const;

    QLineEdit *box() const { return child<QLineEdit>(QStringLiteral("ze1")); }
    QString message() const { return child<QLabel>(QStringLiteral("l3"))->text(); }
    QString roman() const { return child<QLabel>(QStringLiteral("l2"))->text(); }

    // The user replaces the whole text in one edit.
    void type(const QString &text) const;

    std::unique_ptr<Tquelt> window;
};
