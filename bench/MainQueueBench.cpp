/*
 * Times handing 64 small callbacks to the shared main queue and running them, all on one thread.
 */
#include "platform/MainQueue.hpp"

#include <benchmark/benchmark.h>

static void BM_MainQueuePostDrain(benchmark::State& state) {
    auto& queue = rt::MainQueue::Instance();
    int sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < 64; ++i) queue.Post([&sum] { ++sum; });
        queue.Drain();
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_MainQueuePostDrain);
