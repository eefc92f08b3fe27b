// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers a table is asked for, as the table dialog and --export take
// them: "FROM..TO", a number, or a list of either separated by commas, such
// as "1..100, 5, 7".
#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class NumberList
{
    Q_DECLARE_TR_FUNCTIONS(NumberList)

public:
    // The numbers of the list in the order given, each read as the input box
    // reads it; nothing, and the reason in error, when the text is wrong.
    static std::vector<int> Parse(const QString &list, QString &error);

    // The numbers in an order drawn from seed, the same on every platform;
    // only the first keep of them, a random sample, when there are more.
    static std::vector<int> Shuffled(std::vector<int> numbers, std::uint32_t seed, std::size_t keep);

private:
    static std::optional<int> ParseNumber(const QString &text, const QString &item, QString &error);
};
