#include "resources/embedded.h"

#include <QDirIterator>
#include <QFileInfo>

namespace resources {

QString FindEmbedded(QStringView folder, QStringView name)
{
    QDirIterator files(QStringLiteral(":/") + folder.toString(), QDir::Files);
    while (files.hasNext()) {
        const QFileInfo file = files.nextFileInfo();
        if (file.completeBaseName().compare(name, Qt::CaseInsensitive) == 0)
            return file.filePath();
    }
    return {};
}

} // namespace resources
