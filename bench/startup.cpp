// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first painted window, as whole processes: the probe (the
// real window, started, painted, its state printed) against the floor
// window, on a small offscreen screen (the platform's own 800×600, where the
// sheets scroll) and on a large one. A round starts all four once, in an
// order that turns from round to round, so that a machine that slows down
// slows every kind alike; each round gives a ratio of the probe to the floor
// on the same screen, and of the small screen to the large one. Printed are
// the medians of those ratios with their spread: the range that holds the
// true median with 95 % confidence, and the middle half of the rounds. Wall
// time and the CPU time the process used (user and system), which a busy
// machine disturbs less.
//
//   xantira-startup-bench [rounds]     (default 301)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct Cost {
    double wallMs = 0;
    double cpuMs = 0;
};

double ChildrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// One of the four processes of a round: which program, on which screen.
struct Variant {
    QString program;
    QString platform;
};

Cost RunOnce(const Variant &variant)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), variant.platform);
    process.setProcessEnvironment(environment);
    process.setProgram(variant.program);
    process.setArguments({QStringLiteral("--date"), QStringLiteral("2024-01-01")});
    const double cpuBefore = ChildrenCpuMs();
    QElapsedTimer timer;
    timer.start();
    process.start();
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {double(timer.nsecsElapsed()) / 1e6, ChildrenCpuMs() - cpuBefore};
}

// The median and the spread of a sample.
struct Summary {
    double median = 0;
    double lowMedian = 0, highMedian = 0; // 95 % confidence interval of the median
    double lowQuartile = 0, highQuartile = 0;
};

Summary Summarise(std::vector<double> values)
{
    std::ranges::sort(values);
    const auto n = double(values.size());
    const auto at
        = [&](double rank) { return values[std::size_t(std::clamp(std::lround(rank), 0L, long(values.size()) - 1))]; };
    // The ranks of the interval's ends: the binomial count of values below
    // the median, in its normal approximation.
    const double halfWidth = 1.96 * std::sqrt(n) / 2;
    return {at((n - 1) / 2), at((n - 1) / 2 - halfWidth), at((n - 1) / 2 + halfWidth), at((n - 1) / 4),
            at(3 * (n - 1) / 4)};
}

void PrintRatio(const char *what, const std::vector<double> &ratios)
{
    const Summary s = Summarise(ratios);
    std::printf("  %-34s %5.3f  95%% of median %5.3f..%5.3f (±%.1f %%)  middle half %5.3f..%5.3f\n", what, s.median,
                s.lowMedian, s.highMedian, 50 * (s.highMedian - s.lowMedian) / s.median, s.lowQuartile, s.highQuartile);
}

void PrintTime(const char *what, const std::vector<double> &ms)
{
    const Summary s = Summarise(ms);
    std::printf("  %-34s %5.1f ms  middle half %5.1f..%5.1f ms\n", what, s.median, s.lowQuartile, s.highQuartile);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 301;
    const QString dir = QCoreApplication::applicationDirPath();
    const QString program = dir + QStringLiteral("/xantira-probe");
    const QString floor = dir + QStringLiteral("/xantira-floor-window");
    const QString small = QStringLiteral("offscreen");
    const QString large = QStringLiteral("offscreen:configfile=" XANTIRA_LARGE_SCREEN_CONFIG);
    enum { ProgramSmall, FloorSmall, ProgramLarge, FloorLarge, kVariants };
    const std::array<Variant, kVariants> variants{Variant{program, small}, Variant{floor, small},
                                                  Variant{program, large}, Variant{floor, large}};

    for (const Variant &variant : variants)
        RunOnce(variant); // warms the file cache
    std::array<std::vector<Cost>, kVariants> costs;
    for (int round = 0; round < rounds; ++round) {
        for (int step = 0; step < kVariants; ++step) {
            const int variant = (round + step) % kVariants;
            costs[variant].push_back(RunOnce(variants[variant]));
        }
    }

    const auto ratios = [&](int of, int to, double Cost::*time) {
        std::vector<double> result;
        for (int round = 0; round < rounds; ++round)
            result.push_back(costs[of][round].*time / costs[to][round].*time);
        return result;
    };
    const auto times = [&](int of, double Cost::*time) {
        std::vector<double> result;
        for (const Cost &cost : costs[of])
            result.push_back(cost.*time);
        return result;
    };
    std::printf("start-up to first paint, %d interleaved rounds; ratios per round\n", rounds);
    for (const auto &[name, time] : {std::pair{"wall", &Cost::wallMs}, std::pair{"cpu", &Cost::cpuMs}}) {
        std::printf("%s\n", name);
        PrintRatio("large screen: xantira / floor", ratios(ProgramLarge, FloorLarge, time));
        PrintRatio("small screen: xantira / floor", ratios(ProgramSmall, FloorSmall, time));
        PrintRatio("xantira: small / large screen", ratios(ProgramSmall, ProgramLarge, time));
        PrintTime("xantira, large screen", times(ProgramLarge, time));
        PrintTime("xantira, small screen", times(ProgramSmall, time));
        PrintTime("floor window, large screen", times(FloorLarge, time));
    }
    return 0;
}
