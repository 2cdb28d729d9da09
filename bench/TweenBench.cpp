#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"
#include "platform/tween/Tweens.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A frame with 1,000 endless pulses, one per object.
void BM_FrameWith1000Pulses(benchmark::State& state) {
    rt::Engine engine;
    for (int i = 0; i < 1000; ++i)
        rt::Tweens::Scale(rt::GameObject::Create("Button")->transform(), 1.3f, 0.5f)
            .SetEase(rt::Ease::Linear)
            .SetLoops(-1, rt::LoopType::Yoyo);
    for (auto _ : state) engine.Step(kFrame);
}
BENCHMARK(BM_FrameWith1000Pulses);

// A frame with 100 endless collect-flight sequences: a callback, a move, a pause, a joined scale
// and move, a callback.
void BM_FrameWith100Flights(benchmark::State& state) {
    rt::Engine engine;
    long calls = 0;
    for (int i = 0; i < 100; ++i) {
        rt::Transform* icon = rt::GameObject::Create("Icon")->transform();
        rt::TweenSequence flight = rt::Tweens::Sequence();
        flight.AppendCallback([&calls] { ++calls; })
            .Append(rt::Tweens::Move(icon, {1, 2, 0}, 0.3f))
            .AppendInterval(0.1f)
            .Append(rt::Tweens::Scale(icon, 0.75f, 0.7f))
            .Join(rt::Tweens::Move(icon, {5, 5, 0}, 0.7f))
            .AppendCallback([&calls] { ++calls; });
        flight.SetLoops(-1);
    }
    for (auto _ : state) engine.Step(kFrame);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_FrameWith100Flights);

}  // namespace
