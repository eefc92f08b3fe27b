#include "app/main_window.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Ксантира других культур"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.xantira.Xantira.png")));
    Tquelt quelt;
    quelt.show();
    return QApplication::exec();
}
