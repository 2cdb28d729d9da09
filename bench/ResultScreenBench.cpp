// The stage-complete screen's frames while the stage's money counts up: stage 0 won in process on
// the real content and drawn offscreen, as a headless run that takes pictures draws it. Only the
// count-up's frames are timed (wall time of each whole frame, drawing included); the mean, the p99
// and the slowest are counters in milliseconds.
#include "BenchDataFolder.hpp"
#include "BenchGame.hpp"
#include "app/FrameTimes.hpp"
#include "core/Manager.hpp"
#include "meta/Menu.hpp"
#include "meta/StageComplete.hpp"
#include "platform/render/Display.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/SdlWindow.hpp"  // the display owns one, even offscreen
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"
#include "presentation/GameArt.hpp"
#include "units/UnitPlayer.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <stdexcept>

namespace {

constexpr double kFrame = 1.0 / 60.0;

void StepUntil(rt::Engine& engine, const std::function<bool()>& done) {
    for (int frame = 0; frame < 600; ++frame) {
        if (done()) return;
        engine.Step(kFrame);
    }
    if (!done()) throw std::runtime_error("the game never got there");
}

void StageCompleteCountUp(benchmark::State& state) {
    FrameTimes times;
    for (auto _ : state) {
        BenchDataFolder folder;
        BenchGame game;
        rt::Engine& engine = game.engine;
        auto display = rt::Display::Open(rt::DisplayMode::Offscreen, nullptr);
        rt::RenderSystem renderer(engine, display->backend());
        GameArt::HandTo(renderer);
        engine.LoadSceneNow("0_Loading");
        Manager* manager = Manager::Find();
        StepUntil(engine, [&] { return manager->GetMode() == EnumList::MENU::Map; });
        auto* menu = rt::FindObjectOfType<Menu>();
        menu->SetStage(0);
        menu->btn_Start();
        StepUntil(engine, [&] { return manager->isGamePlay(); });
        manager->AddObtainMoney(EnumList::BASEINFOTYPE::Money_0, 1234);
        manager->sc_Player->SetUnitPos({25.0f, 0.0f, 0.0f});
        StepUntil(engine, [&] { return manager->GetMode() == EnumList::MENU::StageComplete; });
        const auto& screen = dynamic_cast<const StageComplete&>(*manager->sc_StageComplete);
        double counting = 0.0;
        while (screen.bShowObtainMoney) {
            const auto start = std::chrono::steady_clock::now();
            engine.Step(kFrame);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            times.Add(seconds);
            counting += seconds;
        }
        state.SetIterationTime(counting);
    }
    state.counters["frames"] = static_cast<double>(times.Count());
    state.counters["mean_ms"] = times.Mean() * 1e3;
    state.counters["p99_ms"] = times.Percentile(0.99) * 1e3;
    state.counters["max_ms"] = times.Max() * 1e3;
}

BENCHMARK(StageCompleteCountUp)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
