#include "app/window_fonts.h"

#include "app/window_layout.h"

#include <QApplication>
#include <QPalette>

QString SystemFamily(QStringView family, const QStringList &installed)
{
    const QString name = family.toString();
    return installed.contains(name, Qt::CaseInsensitive) ? name : QStringLiteral("DejaVu Sans");
}

QFont PixelFont(const QString &family, int pixelHeight, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QFont WindowBaseFont()
{
    static const QFont font = PixelFont(SystemFamily(u"Verdana"), app::layout::kWindowFontPixels);
    return font;
}

void UseWindowFontForApplication()
{
    QApplication::setFont(WindowBaseFont());
}

QFont WindowFont(const QWidget &widget, int pixelHeight, bool bold)
{
    return PixelFont(widget.font().family(), pixelHeight, bold);
}

void FillWith(QWidget *widget, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
