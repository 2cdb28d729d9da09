/*
 * Times delivery in the reactive layer: one value change reaching its subscribers, and an engine
 * frame carrying many live timers and throttled streams. The callbacks only add to a counter, so
 * nearly all the time is the layer's own.
 */
#include "platform/reactive/Observable.hpp"
#include "platform/reactive/Reactive.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr double kFrame = 1.0 / 60.0;

void BM_ReactiveNotify(benchmark::State& state) {
    rt::Reactive<int> value(0);
    long heard = 0;
    for (int i = 0; i < state.range(0); ++i) value.Subscribe([&heard](int v) { heard += v; });
    int next = 0;
    // Counting up from the initial 0 makes every value new, so none repeats the one before.
    for (auto _ : state) value.SetValue(++next);
    benchmark::DoNotOptimize(heard);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReactiveNotify)->Arg(1)->Arg(100);

// A frame of a scene with 1,000 one-second intervals and 100 throttled per-frame streams, all
// tied to objects.
void BM_FrameWithTimersAndStreams(benchmark::State& state) {
    rt::Engine engine;
    long ticks = 0;
    for (int i = 0; i < 1000; ++i) {
        rt::GameObject* go = rt::GameObject::Create("Countdown");
        rt::Observable::Interval(1.0).Subscribe([&ticks](auto) { ++ticks; }).AddTo(go);
    }
    for (int i = 0; i < 100; ++i) {
        rt::GameObject* go = rt::GameObject::Create("Shop");
        rt::Observable::EveryUpdate().ThrottleFirst(1.0).Subscribe([&ticks](auto) { ++ticks; }).AddTo(go);
    }
    // At 1/60 s a step, a one-second interval falls due about once in 60 iterations; the other
    // frames mostly measure waiting.
    for (auto _ : state) engine.Step(kFrame);
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_FrameWithTimersAndStreams);

}  // namespace
