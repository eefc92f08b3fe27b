// SPDX-License-Identifier: GPL-3.0-or-later
// Places that hold something other than a regular file, for the tests of what
// refuses them: a FIFO, a link to a character device, a directory. The device
// is a null device made beside the link where the test may make one (as root),
// else the system's /dev/null, which a test without root cannot replace.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <sys/sysmacros.h>

enum class SpecialPlace { Fifo, DeviceLink, Directory };

inline bool MakeSpecialPlace(SpecialPlace kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case SpecialPlace::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case SpecialPlace::DeviceLink: {
        const QString device = path + QStringLiteral(".device");
        const bool made = ::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
        return QFile::link(made ? device : QStringLiteral("/dev/null"), path);
    }
    case SpecialPlace::Directory:
        return QDir().mkdir(path);
    }
    return false;
}

// The kind of what is at the path itself, a link not followed.
inline mode_t PlaceType(const QString &path)
{
    struct stat status { };
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & S_IFMT;
}
