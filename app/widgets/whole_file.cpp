// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/whole_file.h"

#include <QFileInfo>

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Written out in blocks of this size: the painters write in small pieces.
constexpr qsizetype kBlock = 64 * 1024;

} // namespace

WholeFile::WholeFile(const QString &path)
    : m_file(path)
{ }

WholeFile::~WholeFile()
{
    // Not committed: the temporary file goes, the old file stays.
    if (m_file.isOpen())
        m_file.cancelWriting();
}

bool WholeFile::HoldsOther(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

bool WholeFile::open(OpenMode mode)
{
    if (HoldsOther(m_file.fileName())) {
        setErrorString(tr("это не обычный файл"));
        return false;
    }
    // Unbuffered, so that a write cut short is seen here and not lost in a buffer.
    if (!m_file.open(mode | Unbuffered)) {
        setErrorString(m_file.errorString());
        return false;
    }
    m_pending.reserve(kBlock);
    return QIODevice::open(mode);
}

qint64 WholeFile::readData(char *, qint64)
{
    return -1;
}

qint64 WholeFile::writeData(const char *data, qint64 size)
{
    if (m_failed)
        return -1;
    m_pending.append(data, size);
    if (m_pending.size() >= kBlock)
        writePending();
    return m_failed ? -1 : size;
}

void WholeFile::writePending()
{
    qsizetype done = 0;
    while (done < m_pending.size() && !m_failed) {
        const qint64 written = m_file.write(m_pending.constData() + done, m_pending.size() - done);
        if (written <= 0)
            fail(m_file.errorString());
        else
            done += qsizetype(written);
    }
    m_pending.clear();
}

void WholeFile::fail(const QString &reason)
{
    m_failed = true;
    setErrorString(reason);
}

bool WholeFile::commit()
{
    if (!m_file.isOpen())
        return false;
    writePending();
    if (!m_failed && ::fsync(m_file.handle()) != 0 && errno != EINVAL)
        fail(QString::fromLocal8Bit(std::strerror(errno)));
    // A writer may have closed this device already; the file stays open until here.
    if (isOpen())
        QIODevice::close();
    if (m_failed) {
        m_file.cancelWriting();
        m_file.commit(); // removes the temporary file
        return false;
    }
    if (!m_file.commit()) {
        fail(m_file.errorString());
        return false;
    }
    return true;
}
