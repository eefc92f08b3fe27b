// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/window_behaviour.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

void CloseOnEscape(QWidget &window)
{
    auto *close = new QAction(QCoreApplication::translate("Window", "Закрыть"), &window);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
    window.addAction(close);
}

void BringToFront(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}
