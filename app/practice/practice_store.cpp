// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice/practice_store.h"

#include "app/widgets/whole_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QStandardPaths>

#include <cmath>

using practice::Direction;

namespace {

// What marks the file as ours, and the layout of its members.
constexpr QLatin1StringView kFormat("xantira-practice-progress");
// FromJson accepts this number and no other, so raising it makes every file with the old number
// read as broken and be set aside.
constexpr int kVersion = 1;
// Far more than every system in both directions takes; a larger file is not ours.
constexpr qint64 kLargestFile = 1024 * 1024;
// How long a save waits for another run's save to finish.
constexpr int kLockWaitMs = 5000;

// These words are part of the file's layout. DirectionNamed must know the same two, or a saved
// file no longer reads back.
QString DirectionName(Direction direction)
{
    return direction == Direction::Read ? QStringLiteral("read") : QStringLiteral("write");
}

// The match is exact. A missing member or one that is not a string equals neither word and gives
// nothing.
std::optional<Direction> DirectionNamed(const QJsonValue &name)
{
    if (name == QLatin1StringView("read"))
        return Direction::Read;
    if (name == QLatin1StringView("write"))
        return Direction::Write;
    return std::nullopt;
}

// A whole number from low to high, as the writer writes them.
std::optional<int> CountIn(const QJsonValue &value, int low, int high)
{
    // JSON numbers arrive as doubles. The range is tested before the cast, so int() gets only
    // values that fit, and floor turns away fractions: 3.0 passes as 3, 2.5 does not.
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < low || number > high || std::floor(number) != number)
        return std::nullopt;
    return int(number);
}

std::optional<std::pair<practice::PairKey, practice::PairRecord>> PairFrom(const QJsonValue &value)
{
    // A value that is not an object becomes an empty one here and fails below on its empty system.
    const QJsonObject pair = value.toObject();
    const QString system = pair.value("system").toString();
    const std::optional<Direction> direction = DirectionNamed(pair.value("direction"));
    const std::optional<int> box = CountIn(pair.value("box"), 1, practice::kBoxes);
    const std::optional<int> right = CountIn(pair.value("right"), 0, practice::kMostAnswers);
    const std::optional<int> wrong = CountIn(pair.value("wrong"), 0, practice::kMostAnswers);
    // The id is not looked up among the known systems: a pair with an unfamiliar one is kept and
    // written back by the next save.
    if (system.isEmpty() || !direction || !box || !right || !wrong)
        return std::nullopt;
    return std::pair{practice::PairKey{system.toStdString(), *direction}, practice::PairRecord{*box, *right, *wrong}};
}

} // namespace

QString PracticeStore::DefaultPath()
{
    // The generic location adds no organisation or application name of its own, so the folder is
    // named here.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/xantira/progress.json");
}

QByteArray PracticeStore::ToJson(const practice::Progress &progress)
{
    QJsonArray pairs;
    for (const auto &[pair, record] : progress) {
        pairs.append(QJsonObject{
            {"system", QString::fromStdString(pair.system)},
            {"direction", DirectionName(pair.direction)},
            {"box", record.box},
            {"right", record.right},
            {"wrong", record.wrong},
        });
    }
    return QJsonDocument(QJsonObject{{"format", kFormat}, {"version", kVersion}, {"pairs", pairs}}).toJson();
}

std::optional<practice::Progress> PracticeStore::FromJson(const QByteArray &json)
{
    // Text that does not parse gives a null document, which the isObject() test below turns away.
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value("format") != kFormat || root.value("version") != kVersion
        || !root.value("pairs").isArray())
        return std::nullopt;
    practice::Progress progress;
    for (const QJsonValue &value : root.value("pairs").toArray()) {
        // One bad or repeated pair rejects the whole text. Were it skipped instead, the next save
        // would write the file back without it.
        const auto pair = PairFrom(value);
        // The writer writes each pair once.
        if (!pair || !progress.insert(*pair).second)
            return std::nullopt;
    }
    return progress;
}

// Fills progress only when it returns Found::Progress. With any other result the caller's value
// stays as it was, which is why load and save both pass an empty one.
PracticeStore::Found PracticeStore::read(practice::Progress &progress)
{
    // Asked before the file is opened, so that a path found to hold something else is not opened
    // at all.
    if (WholeFile::HoldsOther(m_path))
        return Found::Other;
    QFile file(m_path);
    if (!file.exists())
        return Found::Nothing;
    if (!file.open(QIODevice::ReadOnly)) {
        m_message = tr("Файл успехов %1 не открывается: %2").arg(QDir::toNativeSeparators(m_path), file.errorString());
        return Found::Unopened;
    }
    // One byte past the limit is enough to tell: 1048576 bytes are still parsed, 1048577 mean the
    // file is too large, and the rest of a huge file is never read into memory.
    const QByteArray json = file.read(kLargestFile + 1);
    const std::optional<practice::Progress> read = json.size() > kLargestFile ? std::nullopt : FromJson(json);
    if (!read)
        return Found::Broken;
    progress = *read;
    return Found::Progress;
}

practice::Progress PracticeStore::load()
{
    // Both are cleared first, so a load that finds no progress leaves an empty base for the next
    // save to merge from.
    m_message.clear();
    m_base.clear();
    switch (read(m_base)) {
    case Found::Other:
        refuse();
        break;
    case Found::Broken:
        setAside();
        break;
    case Found::Nothing:
    // The message that read() set stays for the window to show.
    case Found::Unopened:
    case Found::Progress:
        break;
    }
    return m_base;
}

void PracticeStore::refuse()
{
    m_message = tr("Успехи не читаются и не сохраняются: %1 — не обычный файл").arg(QDir::toNativeSeparators(m_path));
}

// Kept under a new name for the learner to look at; the practice starts afresh.
void PracticeStore::setAside()
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = m_path + QStringLiteral(".broken-") + stamp;
    // The stamp counts whole seconds and QFile::rename does not overwrite, so a name already taken
    // gets -2, then -3, until one is free.
    for (int again = 2; QFileInfo::exists(aside); ++again)
        aside = m_path + QStringLiteral(".broken-") + stamp + u'-' + QString::number(again);
    if (QFile::rename(m_path, aside))
        m_message = tr("Файл успехов не читается и отложен как %1; упражнения начаты заново")
                        .arg(QDir::toNativeSeparators(aside));
    else
        m_message = tr("Файл успехов %1 не читается; упражнения начаты заново").arg(QDir::toNativeSeparators(m_path));
}

// Reads the file again under the lock, merges, then writes. True can still come with a message,
// when a broken file was set aside on the way.
bool PracticeStore::save(const practice::Progress &progress)
{
    m_message.clear();
    const auto failed = [&](const QString &reason) {
        m_message = tr("Успехи не сохранены в %1: %2").arg(QDir::toNativeSeparators(m_path), reason);
        return false;
    };
    // The lock file lies in the same folder, so the folder must exist first. If it cannot be made,
    // the lock fails below and says so.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // One run at a time reads, merges and writes.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    // LockFailedError means another process holds the lock; other errors mean the lock file could
    // not be made. The lock is released on every return, after the write.
    if (!lock.tryLock(kLockWaitMs))
        return failed(lock.error() == QLockFile::LockFailedError ? tr("файл занят другой копией программы")
                                                                 : tr("нельзя писать в эту папку"));
    practice::Progress stored;
    // Stands as it is when the file gives nothing to merge.
    practice::Progress merged = progress;
    switch (read(stored)) {
    case Found::Other:
        refuse();
        return false;
    case Found::Broken:
        setAside();
        break;
    case Found::Progress:
        // The base is what this store last read or wrote, which lets the merge tell this run's
        // answers from those saved by others since.
        merged = practice::Merged(m_base, progress, stored);
        break;
    case Found::Unopened:
        m_message.clear(); // replaced whole, as the learner's answers go on
        break;
    case Found::Nothing:
        break;
    }
    WholeFile file(m_path);
    const QByteArray json = ToJson(merged);
    // A short write stops before commit(), which is what puts the new text in place of the old
    // file.
    if (!file.open() || file.write(json) != json.size() || !file.commit())
        return failed(file.errorString());
    // Moved on only after the commit: a failed save keeps the old base, and the next one merges
    // from it again. PracticeWindow takes this merged progress back through saved().
    m_base = std::move(merged);
    return true;
}
