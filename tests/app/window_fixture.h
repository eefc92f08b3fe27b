// A started main window with a fixed date, as the tests of the window use it.
#pragma once

#include "app/main_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

struct StartedWindow {
    explicit StartedWindow(QDate today = QDate(2024, 1, 1))
        : window(std::make_unique<Tquelt>([today] { return today; }))
    {
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());
    }

    template<typename Widget = QWidget>
    Widget *child(const QString &name) const
    {
        return window->findChild<Widget *>(name);
    }

    QLineEdit *box() const { return child<QLineEdit>(QStringLiteral("ze1")); }
    QString message() const { return child<QLabel>(QStringLiteral("l3"))->text(); }
    QString roman() const { return child<QLabel>(QStringLiteral("l2"))->text(); }

    // The user replaces the whole text in one edit.
    void type(const QString &text) const
    {
        box()->selectAll();
        if (text.isEmpty())
            box()->del();
        else
            box()->insert(text);
    }

    std::unique_ptr<Tquelt> window;
};
