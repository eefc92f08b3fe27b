// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers a table is asked for, as the table dialogs and --export take
// them: "FROM..TO", a number, or a list of either separated by commas, such
// as "1..100, 5, 7"; and the same numbers shuffled, or a random sample of
// them. Plain C++, in the texts of the context NumberList, for the desktop
// and the page alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rows {

// The largest seed of a shuffle, short enough to copy from a page; also the
// largest sample asked for.
inline constexpr int kLargestSeed = 999999;

// The numbers of the list in the order given, each read as the input box
// reads it; nothing, and the reason in error (UTF-8), when the text is wrong.
std::vector<int> ParseNumberList(std::u16string_view list, std::string &error);

// The numbers in an order drawn from seed, the same on every platform;
// only the first sample of them, a random sample, where one is asked for.
std::vector<int> ShuffledNumbers(std::vector<int> numbers, std::uint32_t seed,
                                 std::optional<std::size_t> sample = std::nullopt);

} // namespace rows
