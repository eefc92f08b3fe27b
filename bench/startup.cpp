// Start-up to the first painted window, as whole processes: the probe (the
// real window, started, painted, its state printed) against the floor
// window, run in turns so that a noisy machine slows both alike. Prints the
// median of each and their ratio.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double RunOnce(const QString &program)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.setProgram(program);
    process.setArguments({QStringLiteral("--date"), QStringLiteral("2024-01-01")});
    process.start();
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return double(timer.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> times)
{
    std::ranges::sort(times);
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath();
    const QString program = dir + QStringLiteral("/xantira-probe");
    const QString floor = dir + QStringLiteral("/xantira-floor-window");
    constexpr int kRuns = 21;

    RunOnce(program); // warm the file cache
    RunOnce(floor);
    std::vector<double> programTimes;
    std::vector<double> floorTimes;
    for (int run = 0; run < kRuns; ++run) {
        programTimes.push_back(RunOnce(program));
        floorTimes.push_back(RunOnce(floor));
    }
    const double programMs = Median(programTimes);
    const double floorMs = Median(floorTimes);
    std::printf("start-up to first paint, median of %d runs each\n", kRuns);
    std::printf("  xantira (probe)      %7.1f ms\n", programMs);
    std::printf("  floor window         %7.1f ms\n", floorMs);
    std::printf("  ratio                %7.2f\n", programMs / floorMs);
    return 0;
}
