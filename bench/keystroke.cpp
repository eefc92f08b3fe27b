// SPDX-License-Identifier: GPL-3.0-or-later
// What one keystroke costs: a change of the input box runs the refresh cycle
// and the rows it changed are repainted on the visible sheet; compared with a
// bare repaint of the whole sheet as the platform makes it when the sheet
// comes to the front. Also the program's own share of the longest text the
// box takes pasted into it. (Start-up is measured as whole processes by
// xantira-startup-bench.)

#include "support/started_window.h"

#include "numerals/input_rules.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QTabWidget *Sheets(const StartedWindow &started)
{
    return started.child<QTabWidget>(QStringLiteral("PG1"));
}

// Values swept over: short and long numbers, with every digit.
QString SweepValue(std::int64_t i)
{
    return QString::number((i * 7919) % 80000);
}

void BM_Keystroke(benchmark::State &state)
{
    StartedWindow started;
    Sheets(started)->setCurrentIndex(int(state.range(0)) - 1);
    Settle();
    std::int64_t i = 0;
    for (auto _ : state) {
        started.box()->setText(SweepValue(i++));
        Settle();
    }
}
BENCHMARK(BM_Keystroke)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_BareRepaint(benchmark::State &state)
{
    StartedWindow started;
    Sheets(started)->setCurrentIndex(int(state.range(0)) - 1);
    Settle();
    for (auto _ : state) {
        // Unshown and shown again, the sheet loses what it showed and every
        // row of it is painted anew.
        Sheets(started)->currentWidget()->hide();
        Sheets(started)->currentWidget()->show();
        Settle();
    }
}
BENCHMARK(BM_BareRepaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The longest text the box takes: digits that overflow (the box is reset to
// "0"), or zeros ending in 1 (every row that maps characters maps them all).
QString LongestText(int kind)
{
    constexpr qsizetype kSize = numerals::kInputLengthLimit;
    if (kind == 0)
        return QStringLiteral("1234567890").repeated(kSize / 10 + 1).left(kSize);
    return QString(kSize - 1, u'0') + u'1';
}

// The paste as the user makes it (second argument 1: Qt's line edit and the
// program's refresh), or with the box's signals blocked (0: the line edit
// alone). The difference between the two is the program's own share.
void BM_PasteLongest(benchmark::State &state)
{
    StartedWindow started;
    const QString pasted = LongestText(int(state.range(0)));
    const bool refreshes = state.range(1) != 0;
    for (auto _ : state) {
        {
            const QSignalBlocker blocker(refreshes ? nullptr : started.box());
            started.type(pasted);
            Settle();
        }
        state.PauseTiming();
        started.box()->setText(QStringLiteral("1984"));
        Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PasteLongest)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The offscreen platform's and the font database's warnings, by the
    // hundred as the guide opens and its systems change, would bury the figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg && type != QtWarningMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
