// The object pools: making them (each pool alone, and all 59 as loading makes them), a request on
// a full pool of 50, and stage frames with all 788 objects made and idle against the same stage
// with none (mean, p99 and slowest frame in milliseconds of wall time), drawn offscreen as a
// player sees it and headless without drawing.
#include "BenchDataFolder.hpp"
#include "BenchGame.hpp"
#include "app/FrameTimes.hpp"
#include "core/Manager.hpp"
#include "platform/content/Resources.hpp"
#include "platform/render/NullBackend.hpp"
#include "platform/render/OffscreenBackend.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/scene/BehaviourRunner.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/controls/ControlMap.hpp"
#include "platform/ui/controls/Controls.hpp"
#include "presentation/GameArt.hpp"
#include "world/PoolManager.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Content : BenchDataFolder, BenchGame {};

// Every object of the pool goes for good, so the next round makes it anew.
void Remove(PoolManager& pools, const std::string& name, rt::Engine& engine) {
    for (const auto& go : pools.PoolDic.at(name).PoolList) rt::Destroy(go.get());
    pools.PoolDic.erase(name);
    engine.Step(kFrame);
}

void BM_MakeOnePool(benchmark::State& state) {
    Content content;
    PoolManager& pools = *PoolManager::Instance();
    pools.Init_Pool();
    const auto i = static_cast<std::size_t>(state.range(0));
    const std::string& name = pools.CreateName[i];
    pools.Create_ObjectPool(name, pools.CreatePath[i], pools.CreateCount[i]);  // the template read once
    Remove(pools, name, content.engine);
    for (auto _ : state) {
        pools.Create_ObjectPool(name, pools.CreatePath[i], pools.CreateCount[i]);
        state.PauseTiming();
        Remove(pools, name, content.engine);
        state.ResumeTiming();
    }
    state.SetLabel(name + " x" + std::to_string(pools.CreateCount[i]));
    state.counters["us_per_object"] =
        benchmark::Counter(static_cast<double>(pools.CreateCount[i]) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MakeOnePool)->DenseRange(0, 58)->Unit(benchmark::kMicrosecond);

// The 59 calls of loading, each timed as the frame it is; the slowest call is the longest
// loading frame the pools add.
void BM_MakeAllPools(benchmark::State& state) {
    double slowest = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto content = std::make_unique<Content>();
        PoolManager& pools = *PoolManager::Instance();
        pools.Init_Pool();
        state.ResumeTiming();
        for (;;) {
            const auto start = std::chrono::steady_clock::now();
            if (pools.CreateEnd()) break;
            slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        state.PauseTiming();
        content.reset();
        state.ResumeTiming();
    }
    state.counters["slowest_call_ms"] = slowest * 1e3;
}
BENCHMARK(BM_MakeAllPools)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every object of the largest effect pool is out, so each request takes over the last one.
void BM_RequestOnAFullPoolOf50(benchmark::State& state) {
    Content content;
    PoolManager& pools = *PoolManager::Instance();
    pools.Create_ObjectPool("fx_damage01", "Fx/fx_damage01", 50);
    for (int i = 0; i < 50; ++i) pools.Show_ObjectPool("fx_damage01", {0, 0, 0});
    for (auto _ : state) benchmark::DoNotOptimize(pools.Show_ObjectPool_Go("fx_damage01", {1, 0, 0}));
}
BENCHMARK(BM_RequestOnAFullPoolOf50);

// The first stage standing idle after the loading screen and the map, drawn offscreen or not
// drawn, with the pools as loading left them or with every pooled object gone.
void BM_StageFramesWithIdlePools(benchmark::State& state) {
    const bool keepPools = state.range(0) != 0;
    const bool draw = state.range(1) != 0;
    Content content;
    rt::Engine& engine = content.engine;
    std::unique_ptr<rt::RenderBackend> backend;
    if (draw)
        backend = std::make_unique<rt::OffscreenBackend>();
    else
        backend = std::make_unique<rt::NullBackend>();
    rt::RenderSystem renderer(engine, *backend);
    GameArt::HandTo(renderer);
    const auto controlMap = rt::Resources::Load<rt::ui::ControlMap>("Input/Controls");
    rt::ui::Controls controls(engine, controlMap ? *controlMap : rt::ui::ControlMap{});
    rt::ui::UiSystem ui(engine);
    if (const char* failed = content.EnterStage(0, kFrame)) return state.SkipWithError(failed);
    Manager* manager = Manager::Find();
    PoolManager& pools = *manager->sc_PoolManager;
    if (!keepPools)
        while (!pools.PoolDic.empty()) Remove(pools, pools.PoolDic.begin()->first, engine);
    for (int i = 0; i < 30; ++i) engine.Step(kFrame);

    FrameTimes times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.Step(kFrame);
        times.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::size_t objects = 0;
    for (const auto& [name, pool] : pools.PoolDic) objects += pool.PoolList.size();
    state.counters["pooled_objects"] = static_cast<double>(objects);
    // All behaviours, and those the frame walks: the pooled ones are in the first only.
    state.counters["behaviours"] = engine.behaviours().count();
    state.counters["walked"] = engine.behaviours().walked();
    state.counters["mean_ms"] = times.Mean() * 1e3;
    state.counters["p99_ms"] = times.Percentile(0.99) * 1e3;
    state.counters["max_ms"] = times.Max() * 1e3;
}
BENCHMARK(BM_StageFramesWithIdlePools)
    ->ArgNames({"pools", "draw"})
    ->ArgsProduct({{1, 0}, {1, 0}})
    ->Iterations(3000)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
