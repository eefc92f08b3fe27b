// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/embedded.h"

#include "resources/log.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QResource>

Q_LOGGING_CATEGORY(lcResources, "xantira.resources")

namespace resources {

namespace {

// The embedded files never change while the program runs, so each folder is
// listed once: lower-case base name to resource path.
const QHash<QString, QString> &FolderIndex(const QString &folder)
{
    static QHash<QString, QHash<QString, QString>> indexes;
    auto index = indexes.find(folder);
    if (index == indexes.end()) {
        index = indexes.insert(folder, {});
        QDirIterator files(QStringLiteral(":/") + folder, QDir::Files);
        while (files.hasNext()) {
            const QFileInfo file = files.nextFileInfo();
            index->insert(file.completeBaseName().toLower(), file.filePath());
        }
    }
    return *index;
}

} // namespace

QString FindEmbedded(QStringView folder, QStringView name)
{
    return FolderIndex(folder.toString()).value(name.toString().toLower());
}

QByteArray EmbeddedData(const QString &path)
{
    return path.isEmpty() ? QByteArray() : QResource(path).uncompressedData();
}

} // namespace resources
