#include "app/system_fonts.h"

#include <QFontDatabase>
#include <QStringList>

QString SystemFamily(QStringView family)
{
    static const QString kSubstitute = QStringLiteral("DejaVu Sans");
    const QString name = family.toString();
    return QFontDatabase::families().contains(name, Qt::CaseInsensitive) ? name : kSubstitute;
}
