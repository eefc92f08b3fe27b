// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's progress kept across runs: a small JSON file in the user's
// data directory, written whole or not at all. A file that is not the
// practice's progress, or no longer readable as it, is renamed aside and a
// message says so; the practice then starts afresh and saves the new answers.
// Windows of several runs share the file: each save takes in what the others
// saved since, so that no answer of any of them is lost.
#pragma once

#include "practice/leitner.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class PracticeStore
{
    Q_DECLARE_TR_FUNCTIONS(PracticeStore)

public:
    // xantira/progress.json in the user's data directory, whatever the program is called.
    static QString DefaultPath();

    explicit PracticeStore(QString path = DefaultPath())
        : m_path(std::move(path))
    { }

    // The progress in the file, none when there is no file. A file that cannot
    // be read as progress is set aside and message() tells where; a place that
    // holds no regular file is neither read nor written.
    practice::Progress load();
    // Writes the progress with what another run saved in the file since this
    // store last read or wrote it. False, and message() says why, when the
    // file cannot be written whole: it then stays as it was.
    bool save(const practice::Progress &progress);
    // The progress as the file holds it since the last load or save.
    const practice::Progress &saved() const { return m_base; }

    // What became of the file at the last load or save; empty when all went well.
    const QString &message() const { return m_message; }

    static QByteArray ToJson(const practice::Progress &progress);
    // Only what ToJson writes: nothing for any other text.
    static std::optional<practice::Progress> FromJson(const QByteArray &json);

private:
    enum class Found { Nothing, Other, Unopened, Broken, Progress };
    Found read(practice::Progress &progress);
    void setAside();
    void refuse();

    QString m_path;
    QString m_message;
    practice::Progress m_base;
};
