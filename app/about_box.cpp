// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

// The texts' context.
struct AboutBox {
    // Declares a static tr() whose context is AboutBox, so texts can be translated in free
    // functions, without a QObject.
    Q_DECLARE_TR_FUNCTIONS(AboutBox)
};

} // namespace

QString AboutText()
{
    // Built anew at each call, so the texts follow the translation in force when the box opens.
    const QStringList paragraphs{
        QStringLiteral("<b>%1</b> %2").arg(AboutBox::tr("Ксантира других культур"), QStringLiteral(XANTIRA_VERSION)),
        AboutBox::tr("Число от 0 до 79999, записанное в 58 системах счёта: исторических, живых, кодах и вымышленных."),
        AboutBox::tr("При запуске в поле стоит сегодняшняя дата, посчитанная в днях от 30 декабря 1899 года: "
                     "1 января 2024 года — это 45292."),
        AboutBox::tr("Свободная программа по лицензии GNU GPL версии 3 или любой более поздней."),
        AboutBox::tr("Шрифты цифр сделаны из шрифтов Noto (SIL Open Font License 1.1) и собственных рисунков проекта; "
                     "корейские слоги картинок — из шрифта Nanum Gothic (SIL Open Font License 1.1), знаки майя, "
                     "ассирийские и иератические нарисованы проектом."),
    };
    // The separator ends one paragraph and starts the next; the two outer pieces open the first
    // and close the last.
    return QStringLiteral("<p>") + paragraphs.join(QStringLiteral("</p><p>")) + QStringLiteral("</p>");
}

void ShowAbout(QWidget *parent)
{
    QMessageBox box(QMessageBox::Information, AboutBox::tr("О программе"), AboutText(), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("aboutBox"));
    // Set outright, so that Qt need not guess from the text whether it is rich.
    box.setTextFormat(Qt::RichText);
    // Returns once the box is closed, which lets the box live on the stack.
    box.exec();
}
