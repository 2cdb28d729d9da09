/*
 * Publishes recorded frame times as benchmark counters, turning seconds into milliseconds on the
 * way.
 */
#include "FrameCounters.hpp"

#include "app/FrameTimes.hpp"

void ReportFrameTimes(benchmark::State& state, const FrameTimes& times) {
    state.counters["mean_ms"] = times.Mean() * 1e3;
    state.counters["median_ms"] = times.Percentile(0.5) * 1e3;
    state.counters["p99_ms"] = times.Percentile(0.99) * 1e3;
    state.counters["max_ms"] = times.Max() * 1e3;
}
