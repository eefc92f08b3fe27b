// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the program's own embedded files by name, whatever the letter case.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace resources {

// The resource path of the file in folder whose name without extension
// matches name without regard to case; empty when there is none.
QString FindEmbedded(QStringView folder, QStringView name);

// The bytes of the embedded file at path, read where the program holds them
// rather than copied, as they are stored uncompressed; empty when there is
// no such file.
QByteArray EmbeddedData(const QString &path);

} // namespace resources
