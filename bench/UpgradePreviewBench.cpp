// The upgrade screen with its equipment preview fighting: the screen entered from the map as the
// player would, the shotgun chosen (its shot hits every zombie of the side), so the dummy hero
// fires at all five practice zombies. Each frame's simulation (no drawing) is timed; mean, p99
// and worst are counters (milliseconds of wall time).
#include "BenchDataFolder.hpp"
#include "BenchGame.hpp"
#include "app/FrameTimes.hpp"
#include "meta/up_Manager.hpp"
#include "platform/content/Resources.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/controls/ControlMap.hpp"
#include "platform/ui/controls/Controls.hpp"
#include "units/DummyZombie.hpp"
#include "units/up_Dummy.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kShotgun = 3;

struct Content : BenchDataFolder, BenchGame {};

void BM_UpgradePreviewFrame(benchmark::State& state) {
    Content content;
    rt::Engine& engine = content.engine;
    const auto controlMap = rt::Resources::Load<rt::ui::ControlMap>("Input/Controls");
    rt::ui::Controls controls(engine, controlMap ? *controlMap : rt::ui::ControlMap{});
    rt::ui::UiSystem ui(engine);
    if (const char* failed = content.EnterUpgradeScreen(kFrame)) return state.SkipWithError(failed);
    rt::FindObjectOfType<up_Manager>()->btn_SelectItemEvent(0, kShotgun);
    engine.Step(kFrame);
    up_Dummy* preview = rt::FindObjectOfType<up_Dummy>();
    int standing = 0;
    for (const auto& zombie : preview->sc_DummyZombie) standing += zombie && zombie->gameObject()->activeSelf() ? 1 : 0;
    if (standing != 5) return state.SkipWithError("the preview does not show five zombies");
    for (int i = 0; i < 30; ++i) engine.Step(kFrame);

    FrameTimes times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.Step(kFrame);
        times.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["mean_ms"] = times.Mean() * 1e3;
    state.counters["p99_ms"] = times.Percentile(0.99) * 1e3;
    state.counters["max_ms"] = times.Max() * 1e3;
}
BENCHMARK(BM_UpgradePreviewFrame)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
