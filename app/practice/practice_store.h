// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's progress kept across runs: a small JSON file in the user's
// data directory, written whole or not at all. A file that is not the
// practice's progress, or no longer readable as it, is renamed aside and a
// message says so; the practice then starts afresh and saves the new answers.
#pragma once

#include "practice/leitner.h"

#include <QCoreApplication>
#include <QString>

class PracticeStore
{
    Q_DECLARE_TR_FUNCTIONS(PracticeStore)

public:
    // progress.json in the application's data directory.
    static QString DefaultPath();

    explicit PracticeStore(QString path = DefaultPath())
        : m_path(std::move(path))
    { }

    // The progress in the file, none when there is no file. A file that cannot
    // be read as progress is set aside and message() tells where.
    practice::Progress load();
    // Replaces the file; false (and message() says why) when it cannot be written.
    bool save(const practice::Progress &progress);

    // What became of the file at the last load or save; empty when all went well.
    const QString &message() const { return m_message; }

    static QByteArray ToJson(const practice::Progress &progress);
    static std::optional<practice::Progress> FromJson(const QByteArray &json);

private:
    void setAside();

    QString m_path;
    QString m_message;
};
