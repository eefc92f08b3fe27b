// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/sheet_keys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>

// Binds keys that work throughout the window to changes of the current tab. The shortcuts belong
// to the window, and their connections end with the tabs. The sheets must be added before this is
// called, as the Alt keys are counted out from the tabs present then.
void AddSheetKeys(QWidget &window, QTabWidget &tabs)
{
    const auto bind = [&window, &tabs](const QList<QKeySequence> &keys, auto bringToFront) {
        auto *shortcut = new QShortcut(&window);
        shortcut->setKeys(keys);
        QObject::connect(shortcut, &QShortcut::activated, &tabs, bringToFront);
    };
    const auto turnBy = [&tabs](int turn) {
        // Adding the count keeps a backward turn from going negative: with two sheets, (0 - 1 + 2)
        // % 2 gives 1, the last.
        return [&tabs, turn] { tabs.setCurrentIndex((tabs.currentIndex() + turn + tabs.count()) % tabs.count()); };
    };
    bind({Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown}, turnBy(+1));
    bind({Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageUp},
         turnBy(-1));
    for (int index = 0; index < tabs.count(); ++index)
        bind({Qt::ALT | Qt::Key(Qt::Key_1 + index)}, [&tabs, index] { tabs.setCurrentIndex(index); });
}
