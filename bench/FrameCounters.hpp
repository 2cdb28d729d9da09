#pragma once
// The counters of a frame benchmark: a mean hides the frame that stutters, so the median, the
// p99 and the worst frame stand beside it (milliseconds of wall time).
#include <benchmark/benchmark.h>

class FrameTimes;

void ReportFrameTimes(benchmark::State& state, const FrameTimes& times);
