// What one keystroke costs: a change of the input box runs the refresh cycle
// and the rows it changed are repainted on the visible sheet; compared with a
// bare repaint of the whole sheet as the platform makes it when the sheet
// comes to the front. Also the way to a first painted window, against an
// empty window of the same size.

#include "support/started_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <benchmark/benchmark.h>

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

void BM_StartToFirstPaint(benchmark::State &state)
{
    for (auto _ : state) {
        StartedWindow started;
    }
}
BENCHMARK(BM_StartToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_EmptyWindowFirstPaint(benchmark::State &state)
{
    for (auto _ : state) {
        QWidget window;
        window.setFixedSize(1112, 656);
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
        Settle();
    }
}
BENCHMARK(BM_EmptyWindowFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
