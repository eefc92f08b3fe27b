// SPDX-License-Identifier: GPL-3.0-or-later
#include "started_window.h"

#include "app/widgets/window_fonts.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QTest>

void Settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

StartedWindow::StartedWindow(QDate today)
    : StartedWindow(Tquelt::DateSource([today] { return today; }))
{ }

StartedWindow::StartedWindow(Tquelt::DateSource today)
    : window((UseWindowFontForApplication(), std::make_unique<Tquelt>(std::move(today))))
{
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    Settle();
}

StartedWindow::~StartedWindow()
{
    if (window)
        window->close();
}

void StartedWindow::showSheet(int tab) const
{
    child<QTabWidget>(QStringLiteral("PG1"))->setCurrentIndex(tab - 1);
    Settle();
}

void StartedWindow::type(const QString &text) const
{
    box()->selectAll();
    if (text.isEmpty())
        box()->del();
    else
        box()->insert(text);
}
