// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"
#include "app/main_window.h"
#include "app/qt_translations.h"
#include "app/window_fonts.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    if (const auto status = app::RunCommandLine(argc, argv))
        return *status;
    QApplication application(argc, argv);
    LoadQtTranslations(application);
    QApplication::setApplicationDisplayName(QStringLiteral("Ксантира других культур"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.xantira.Xantira.png")));
    // Wayland desktops find the menu entry and icon of the window by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.xantira.Xantira"));
    UseWindowFontForApplication();
    Tquelt quelt;
    quelt.show();
    return QApplication::exec();
}
