/*
 * Times an engine step for an empty scene and for one with 1000 updating behaviours and 100
 * waiting coroutines; the empty scene gives the base cost to read the other against.
 */
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"
#include "platform/time/SequenceScheduler.hpp"
#include "platform/time/Time.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Mover : rt::Behaviour {
    float x = 0;
    void Update() override { x += rt::Time::deltaTime(); }
};

struct Waiter : rt::Behaviour {
    int ticks = 0;
    void Start() override { StartCoroutine(Loop()); }
    rt::Co Loop() {
        for (;;) {
            // The waiters all start in the same step and wait about three frames, so they resume
            // together and not spread over the frames.
            co_await rt::WaitForSeconds{0.05f};
            ++ticks;
        }
    }
};

void BM_EmptySceneFrame(benchmark::State& state) {
    rt::Engine engine;
    for (auto _ : state) engine.Step(kFrame);
}
BENCHMARK(BM_EmptySceneFrame);

void BM_Frame1000Behaviours100Sequences(benchmark::State& state) {
    rt::Engine engine;
    for (int i = 0; i < 1000; ++i) rt::GameObject::Create("Mover")->AddComponent<Mover>();
    for (int i = 0; i < 100; ++i) rt::GameObject::Create("Waiter")->AddComponent<Waiter>();
    engine.Step(kFrame);  // starts everything
    for (auto _ : state) engine.Step(kFrame);
    // Loop() never ends by itself, so this reads 100 while every waiter is running.
    state.counters["sequences"] = engine.sequences().runningCount();
}
BENCHMARK(BM_Frame1000Behaviours100Sequences);

}  // namespace
