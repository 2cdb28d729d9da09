// The stage-select map of a player who has reached the last stage and seen every cut-scene: all
// 41 stage markers and 11 cut-scene markers with their buttons following them on screen, while
// the camera glides from marker to marker across the whole map without a pause. Each frame is
// cut in three, each timed on its own (milliseconds of wall time, mean, p99 and worst): the
// simulation with the interface's updates (everything outside drawing), the building of the
// frame's draw list (the scene and the widgets laid out), and the software drawing of its pixels
// at 1280 x 720.
#include "BenchDataFolder.hpp"
#include "BenchGame.hpp"
#include "app/FrameTimes.hpp"
#include "core/Manager.hpp"
#include "meta/Menu.hpp"
#include "meta/Menu_MeshStageNum.hpp"
#include "platform/content/Resources.hpp"
#include "platform/render/OffscreenBackend.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Engine.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/controls/ControlMap.hpp"
#include "platform/ui/controls/Controls.hpp"
#include "presentation/GameArt.hpp"
#include "world/TouchCamera.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kLastStage = 40;
constexpr int kCutscenesSeen = 11;
constexpr int kGlideFrames = 30;  // a glide takes half a second; the next starts as it ends
// Stages the camera glides between, so it crosses the map both ways.
constexpr std::array<int, 6> kGlideStages{0, 40, 12, 33, 5, 26};

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The software backend with its drawing timed.
class TimedOffscreen final : public rt::RenderBackend {
public:
    glm::ivec2 BeginFrame() override { return inner_.BeginFrame(); }
    void Draw(const rt::DrawList& list) override {
        const auto start = Clock::now();
        inner_.Draw(list);
        drawn_ += Since(start);
    }
    rt::Image Capture() override { return inner_.Capture(); }
    void Present() override { inner_.Present(); }
    // Seconds spent drawing since the last call.
    double TakeDrawn() { return std::exchange(drawn_, 0.0); }

private:
    rt::OffscreenBackend inner_;
    double drawn_ = 0.0;
};

struct Content : BenchDataFolder, BenchGame {};

void Report(benchmark::State& state, const std::string& part, const FrameTimes& times) {
    state.counters[part + "_mean_ms"] = times.Mean() * 1e3;
    state.counters[part + "_p99_ms"] = times.Percentile(0.99) * 1e3;
    state.counters[part + "_max_ms"] = times.Max() * 1e3;
}

// Every stage reached and every cut-scene seen, the map back from the first-launch prologue.
const char* OpenFullMap(Content& content) {
    if (const char* failed = content.OpenMap(kFrame)) return failed;
    Menu* menu = rt::FindObjectOfType<Menu>();
    if (menu->Mode == EnumList::MENU::Cutscene) menu->btn_SceneClose();
    Manager* manager = Manager::Find();
    manager->SetBaseInfo(EnumList::BASEINFOTYPE::Max_0_Stage, kLastStage);
    manager->SetMaxCutsceneNum(kCutscenesSeen);
    menu->ui_StageBtn_Update();
    for (int i = 0; i < 60; ++i) content.engine.Step(kFrame);
    if (menu->MeshStageNum.size() != kLastStage + 1) return "the map does not have 41 stage markers";
    for (const auto& marker : menu->MeshStageNum)
        if (!marker || marker->State == Menu_MeshStageNum::STATE::Lock) return "a stage marker is still locked";
    return nullptr;
}

void BM_MapFrameWhileTheCameraGlides(benchmark::State& state) {
    Content content;
    rt::Engine& engine = content.engine;
    const auto controlMap = rt::Resources::Load<rt::ui::ControlMap>("Input/Controls");
    rt::ui::Controls controls(engine, controlMap ? *controlMap : rt::ui::ControlMap{});
    rt::ui::UiSystem ui(engine);
    if (const char* failed = OpenFullMap(content)) return state.SkipWithError(failed);
    Menu* menu = rt::FindObjectOfType<Menu>();
    TouchCamera* camera = rt::FindObjectOfType<TouchCamera>();

    // The render phase is marked on both sides of the renderer's own step.
    std::optional<Clock::time_point> renderStart;
    double renderSeconds = 0.0;
    const auto before = engine.AddHook(rt::FramePhase::Render, [&] { renderStart = Clock::now(); });
    TimedOffscreen backend;
    rt::RenderSystem renderer(engine, backend);
    GameArt::HandTo(renderer);
    const auto after = engine.AddHook(rt::FramePhase::Render, [&] { renderSeconds = Since(*renderStart); });

    FrameTimes simulation, building, drawing;
    int frame = 0;
    for (auto _ : state) {
        if (frame % kGlideFrames == 0) {
            const int stage = kGlideStages[static_cast<std::size_t>(frame / kGlideFrames) % kGlideStages.size()];
            camera->OnCameraMove(menu->MeshStageNum[static_cast<std::size_t>(stage)]->transform()->position());
        }
        ++frame;
        const auto start = Clock::now();
        engine.Step(kFrame);
        const double whole = Since(start);
        const double drawn = backend.TakeDrawn();
        simulation.Add(whole - renderSeconds);
        building.Add(renderSeconds - drawn);
        drawing.Add(drawn);
    }
    engine.RemoveHook(before);
    engine.RemoveHook(after);
    Report(state, "sim_ui", simulation);
    Report(state, "drawlist", building);
    Report(state, "raster", drawing);
}
BENCHMARK(BM_MapFrameWhileTheCameraGlides)->Iterations(1200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
