// SPDX-License-Identifier: GPL-3.0-or-later
// What a table of numbers costs on the command line, as `xantira --print
// A..B` writes it, with and without --json: every row's reading, and in JSON
// the standard forms and the escaping. A tenth of the whole table per
// iteration; the whole of it is to take under a second.

#include "app/cli/command_line.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>

namespace {

// Standard output goes to /dev/null while the table is printed, and back after.
class OutputToNull
{
public:
    OutputToNull()
    {
        std::fflush(stdout);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::close(null);
    }
    ~OutputToNull()
    {
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
    }
    OutputToNull(const OutputToNull &) = delete;
    OutputToNull &operator=(const OutputToNull &) = delete;

private:
    int m_saved = ::dup(STDOUT_FILENO);
};

void BM_PrintTable(benchmark::State &state)
{
    constexpr int kNumbers = 8000;
    std::array<char *, 4> arguments = {const_cast<char *>("xantira"), const_cast<char *>("--print"),
                                       const_cast<char *>("0..7999"), const_cast<char *>("--json")};
    const int count = state.range(0) == 1 ? 4 : 3;
    for (auto _ : state) {
        const OutputToNull quiet;
        benchmark::DoNotOptimize(app::RunCommandLine(count, arguments.data()));
    }
    state.SetItemsProcessed(state.iterations() * kNumbers);
}
BENCHMARK(BM_PrintTable)->ArgName("json")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
