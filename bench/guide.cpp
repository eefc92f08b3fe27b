// SPDX-License-Identifier: GPL-3.0-or-later
// What the guide costs, each time until its window has been repainted:
// opened for the first time in a window (the first of the run as a counter
// of its own) and opened again, switched to every system in turn, and
// following a keystroke in the box while it shows each system. The times
// per system are taken over several rounds; printed are the median system
// and the worst one (named in the label), with the worst system's slowest
// round, in milliseconds and as a share of a 60 Hz frame (16.7 ms). Each
// open is to fit in a frame, not only the median one: for the opens the
// slow quarter and the slowest are printed too.

#include "support/started_window.h"

#include "app/guide/guide_window.h"

#include <QAction>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr double kFrameMs = 1000.0 / 60;

// The value below which the share of the values lies, 0.5 for the median.
double Quantile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

double Median(const std::vector<double> &values)
{
    return Quantile(values, 0.5);
}

// The median, the slow quarter's start and the slowest of the times of an action.
void ReportSpread(benchmark::State &state, const std::string &name, const std::vector<double> &ms)
{
    state.counters[name + "_ms"] = Median(ms);
    state.counters[name + "_p75_ms"] = Quantile(ms, 0.75);
    state.counters[name + "_max_ms"] = std::ranges::max(ms);
    state.counters[name + "_max_frames"] = std::ranges::max(ms) / kFrameMs;
}

template<typename Step>
double TimedMs(Step step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    Settle();
    return double(timer.nsecsElapsed()) / 1e6;
}

void OpenGuide(const StartedWindow &started)
{
    started.child<QAction>(QStringLiteral("guide"))->trigger();
}

GuideWindow *Guide(const StartedWindow &started)
{
    return started.window->findChild<GuideWindow *>();
}

// Opened for the first time in the run, then each time in a new window,
// where the guide is made anew but what the run keeps (fonts found,
// pictures decoded) is kept, and again in the same window.
void BM_GuideOpen(benchmark::State &state)
{
    std::vector<double> firstInWindow, again;
    double firstInRun = 0;
    for (auto _ : state) {
        StartedWindow started;
        const double first = TimedMs([&] { OpenGuide(started); });
        if (firstInWindow.empty())
            firstInRun = first;
        firstInWindow.push_back(first);
        Guide(started)->close();
        Settle();
        again.push_back(TimedMs([&] { OpenGuide(started); }));
        state.SetIterationTime(first / 1e3);
    }
    state.counters["first_in_run_ms"] = firstInRun;
    state.counters["first_in_run_frames"] = firstInRun / kFrameMs;
    ReportSpread(state, "first_in_window", firstInWindow);
    ReportSpread(state, "again", again);
}

// Each system's time over the rounds, its median kept; of those the median and the worst.
template<typename Measure>
void PerSystem(benchmark::State &state, Measure measure)
{
    const std::span<const rows::RowSpec> all = rows::Rows();
    std::vector<std::vector<double>> times(all.size());
    for (auto _ : state) {
        double roundMs = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const double ms = measure(all[i]);
            times[i].push_back(ms);
            roundMs += ms;
        }
        state.SetIterationTime(roundMs / 1e3 / double(all.size()));
    }
    std::vector<double> medians;
    for (const std::vector<double> &system : times)
        medians.push_back(Median(system));
    const auto worst = std::ranges::max_element(medians);
    const std::size_t worstSystem = std::size_t(worst - medians.begin());
    state.SetLabel("worst: " + std::string(all[worstSystem].id));
    state.counters["median_ms"] = Median(medians);
    state.counters["worst_ms"] = *worst;
    state.counters["worst_frames"] = *worst / kFrameMs;
    state.counters["worst_max_ms"] = std::ranges::max(times[worstSystem]);
}

void BM_GuideSwitchSystem(benchmark::State &state)
{
    StartedWindow started;
    OpenGuide(started);
    Settle();
    GuideWindow *guide = Guide(started);
    PerSystem(state, [&](const rows::RowSpec &row) { return TimedMs([&] { guide->open(&row); }); });
}

// The box's number changes while the guide shows the system; the main
// window's rows are redrawn too, as for any keystroke.
void BM_GuideFollowKeystroke(benchmark::State &state)
{
    StartedWindow started;
    OpenGuide(started);
    Settle();
    GuideWindow *guide = Guide(started);
    std::int64_t i = 0;
    PerSystem(state, [&](const rows::RowSpec &row) {
        guide->open(&row);
        Settle();
        return TimedMs([&] { started.box()->setText(QString::number((++i * 7919) % 80000)); });
    });
}

} // namespace

BENCHMARK(BM_GuideOpen)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuideSwitchSystem)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuideFollowKeystroke)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
