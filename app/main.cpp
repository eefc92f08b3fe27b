// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/command_line.h"
#include "app/language/language.h"
#include "app/main_window.h"
#include "app/widgets/window_fonts.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    if (const auto status = app::RunCommandLine(argc, argv))
        return *status;
    QApplication application(argc, argv);
    // Chosen by the command line, which ran first; the application object takes its translators now.
    app::UseLanguage(app::CurrentLanguage());
    QApplication::setApplicationDisplayName(QCoreApplication::translate("main", "Ксантира других культур"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.xantira.Xantira.png")));
    // Wayland desktops find the menu entry and icon of the window by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.xantira.Xantira"));
    UseWindowFontForApplication();
    Tquelt quelt;
    quelt.show();
    return QApplication::exec();
}
