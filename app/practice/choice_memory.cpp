// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice/choice_memory.h"

#include "rows/practice_system.h"

#include <QSettings>
#include <QStringList>

#include <algorithm>

namespace choice_memory {

namespace {

QSettings Settings()
{
    return QSettings(QStringLiteral("xantira"), QStringLiteral("xantira"));
}

const QString kSystems = QStringLiteral("practice/systems");
const QString kRange = QStringLiteral("practice/range");
const QString kWriting = QStringLiteral("practice/writing"); // 0 reading, 1 writing, 2 both
const QString kLength = QStringLiteral("practice/sessionLength");

} // namespace

std::optional<practice::Choice> Load()
{
    const QSettings settings = Settings();
    practice::Choice choice;
    for (const QString &id : settings.value(kSystems).toStringList()) {
        if (const rows::RowSpec *row = rows::FindRowById(id.toStdString()))
            choice.systems.push_back(rows::PracticeSystemOf(*row));
    }
    if (choice.systems.empty())
        return std::nullopt;
    const int range = settings.value(kRange).toInt();
    if (std::ranges::find(practice::kRanges, range) != practice::kRanges.end())
        choice.range = range;
    const int length = settings.value(kLength).toInt();
    if (std::ranges::find(practice::kSessionLengths, length) != practice::kSessionLengths.end())
        choice.sessionLength = length;
    using practice::Direction;
    switch (settings.value(kWriting).toInt()) {
    case 1:
        choice.directions = {Direction::Write};
        break;
    case 2:
        choice.directions = {Direction::Read, Direction::Write};
        break;
    default:
        choice.directions = {Direction::Read};
    }
    return choice;
}

void Save(const practice::Choice &choice)
{
    QSettings settings = Settings();
    QStringList ids;
    for (const practice::PracticeSystem &system : choice.systems)
        ids.append(QString::fromLatin1(system.id.data(), qsizetype(system.id.size())));
    settings.setValue(kSystems, ids);
    settings.setValue(kRange, choice.range);
    const bool writes = std::ranges::find(choice.directions, practice::Direction::Write) != choice.directions.end();
    settings.setValue(kWriting, choice.directions.size() > 1 ? 2 : int(writes));
    settings.setValue(kLength, choice.sessionLength);
}

} // namespace choice_memory
