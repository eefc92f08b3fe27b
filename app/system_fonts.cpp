#include "app/system_fonts.h"

QString SystemFamily(QStringView family, const QStringList &installed)
{
    const QString name = family.toString();
    return installed.contains(name, Qt::CaseInsensitive) ? name : QStringLiteral("DejaVu Sans");
}
