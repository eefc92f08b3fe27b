#include "app/main_window.h"
#include "app/window_fonts.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Ксантира других культур"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.xantira.Xantira.png")));
    // Wayland desktops find the menu entry and icon of the window by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.xantira.Xantira"));
    UseWindowFontForApplication();
    Tquelt quelt;
    quelt.show();
    return QApplication::exec();
}
