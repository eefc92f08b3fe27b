// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice/practice_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

using practice::Direction;

namespace {

// What marks the file as ours, and the layout of its members.
constexpr QLatin1StringView kFormat("xantira-practice-progress");
constexpr int kVersion = 1;

QString DirectionName(Direction direction)
{
    return direction == Direction::Read ? QStringLiteral("read") : QStringLiteral("write");
}

std::optional<Direction> DirectionNamed(const QJsonValue &name)
{
    if (name == QLatin1StringView("read"))
        return Direction::Read;
    if (name == QLatin1StringView("write"))
        return Direction::Write;
    return std::nullopt;
}

bool IsCount(const QJsonValue &value)
{
    return value.isDouble() && value.toDouble() >= 0 && value.toDouble() == value.toInt();
}

} // namespace

QString PracticeStore::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/progress.json");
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
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value("format") != kFormat || root.value("version") != kVersion
        || !root.value("pairs").isArray())
        return std::nullopt;
    practice::Progress progress;
    for (const QJsonValue &value : root.value("pairs").toArray()) {
        const QJsonObject pair = value.toObject();
        const std::optional<Direction> direction = DirectionNamed(pair.value("direction"));
        const int box = pair.value("box").toInt();
        if (!pair.value("system").isString() || !direction || !IsCount(pair.value("box")) || box < 1
            || box > practice::kBoxes || !IsCount(pair.value("right")) || !IsCount(pair.value("wrong")))
            return std::nullopt;
        progress[{pair.value("system").toString().toStdString(), *direction}]
            = {box, pair.value("right").toInt(), pair.value("wrong").toInt()};
    }
    return progress;
}

practice::Progress PracticeStore::load()
{
    m_message.clear();
    QFile file(m_path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        m_message = tr("Файл успехов %1 не открывается: %2").arg(QDir::toNativeSeparators(m_path), file.errorString());
        return {};
    }
    const std::optional<practice::Progress> progress = FromJson(file.readAll());
    file.close();
    if (!progress)
        setAside();
    return progress.value_or(practice::Progress());
}

// Kept under a new name for the learner to look at; the practice starts afresh.
void PracticeStore::setAside()
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = m_path + QStringLiteral(".broken-") + stamp;
    for (int again = 2; QFileInfo::exists(aside); ++again)
        aside = m_path + QStringLiteral(".broken-") + stamp + u'-' + QString::number(again);
    if (QFile::rename(m_path, aside))
        m_message = tr("Файл успехов не читается и отложен как %1; упражнения начаты заново")
                        .arg(QDir::toNativeSeparators(aside));
    else
        m_message = tr("Файл успехов %1 не читается; упражнения начаты заново").arg(QDir::toNativeSeparators(m_path));
}

bool PracticeStore::save(const practice::Progress &progress)
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(ToJson(progress)) < 0 || !file.commit()) {
        m_message = tr("Успехи не сохранены в %1: %2").arg(QDir::toNativeSeparators(m_path), file.errorString());
        return false;
    }
    return true;
}
