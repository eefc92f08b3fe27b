#include "app/main_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Ксантира других культур"));
    Tquelt quelt;
    quelt.show();
    return QApplication::exec();
}
