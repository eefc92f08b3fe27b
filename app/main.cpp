#include "app/main_window.h"
#include "app/window_fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Ксантира других культур"));
    UseWindowFontForApplication();
    Tquelt quelt;
    quelt.show();
    return QApplication::exec();
}
