// SPDX-License-Identifier: GPL-3.0-or-later
// A file written whole or not at all: what is written goes to a temporary
// file beside it, every write is checked to its last byte and the data is
// flushed to the disk before the file takes the place of the old one. A
// write cut short (a full disk, a file size limit) leaves the old file as it
// was and no temporary behind. A place that holds something other than a
// regular file (a directory, a FIFO, a device, or a link to one) is never
// opened, so that it is neither read from nor replaced.
#pragma once

#include <QIODevice>
#include <QSaveFile>

class WholeFile : public QIODevice
{
    Q_OBJECT

public:
    explicit WholeFile(const QString &path);
    ~WholeFile() override;

    // Something other than a regular file is at the path (a link is followed).
    static bool HoldsOther(const QString &path);

    // Starts the temporary file; false, and errorString() says why, when the
    // place holds something other than a file or cannot be written.
    bool open(OpenMode mode = WriteOnly) override;
    // Puts the written file in place; false, and errorString() says why, when
    // any write or the flush failed; the old file is then kept.
    bool commit();
    // Whether a write has failed: what was written is not whole.
    bool failed() const { return m_failed; }

protected:
    qint64 readData(char *data, qint64 size) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    void writePending();
    void fail(const QString &reason);

    QSaveFile m_file;
    QByteArray m_pending;
    bool m_failed = false;
};
