/*
 * Times number formatting with a value that changes before each call, so no two neighbouring calls
 * format the same input.
 */
#include "platform/text/Format.hpp"

#include <benchmark/benchmark.h>

// The HUD rewrites its money counter every frame while it counts up.
static void BM_FormatMoneyCounter(benchmark::State& state) {
    int money = 1234567;
    for (auto _ : state) benchmark::DoNotOptimize(rt::FormatNumber(++money, "#,##0"));
}
BENCHMARK(BM_FormatMoneyCounter);

static void BM_FormatCountdown(benchmark::State& state) {
    // 3725 seconds is 1 h 2 min 5 s; the first pass adds one and formats the parts 1, 2 and 6.
    int seconds = 3725;
    for (auto _ : state) {
        ++seconds;
        benchmark::DoNotOptimize(rt::Format("{0:##:}{1:00:}{2:00}", seconds / 3600, seconds % 3600 / 60, seconds % 60));
    }
}
BENCHMARK(BM_FormatCountdown);

static void BM_FormatFloatShortest(benchmark::State& state) {
    float value = 0.1f;
    for (auto _ : state) {
        // 0.1f has no exact binary form, so the rounding of the running sum varies the digits to
        // be written.
        value += 0.1f;
        benchmark::DoNotOptimize(rt::Format("{0}", value));
    }
}
BENCHMARK(BM_FormatFloatShortest);

static void BM_FormatPercent(benchmark::State& state) {
    double value = 0.05;
    for (auto _ : state) {
        value += 0.001;
        benchmark::DoNotOptimize(rt::Format("+{0:P1}", value));
    }
}
BENCHMARK(BM_FormatPercent);
