#include "app/GameRun.hpp"

#include "app/DeviceAudio.hpp"
#include "app/FrameTimes.hpp"
#include "app/QuitFirst.hpp"
#include "app/StageRun.hpp"
#include "app/GameTypes.hpp"
#include "app/ManagerWiring.hpp"
#include "app/RewardVideos.hpp"
#include "app/RunSummary.hpp"
#include "app/SummaryAtQuit.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/ClipLibrary.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/Resources.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/SdlInputTranslator.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/render/Display.hpp"
#include "platform/render/WindowSettings.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/SdlWindow.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/store/Settings.hpp"
#include "platform/time/Engine.hpp"
#include "platform/time/Random.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/controls/Controls.hpp"
#include "platform/ui/icons/IconAtlas.hpp"
#include "core/DeveloperMode.hpp"
#include "core/LanguageSetting.hpp"
#include "presentation/GameArt.hpp"
#include "presentation/TouchControls.hpp"
#include "rewards/TimeController.hpp"

#include <spdlog/spdlog.h>

#include <chrono>
#include <optional>
#include <csignal>
#include <filesystem>
#include <cstdio>
#include <exception>
#include <memory>
#include <random>
#include <thread>

#include <time.h>

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitBrokenContent = 3;

volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }

std::uint32_t ChooseSeed(const Options& options) {
    if (options.seed) return *options.seed;
    return std::random_device{}();
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A windowed run follows the real clock (vsync or the frame time paces it); a headless run
// uses the fixed frame time, endless and paced runs in real time, other counted runs as fast as
// they can.
void StepFrames(rt::Engine& engine, const Options& options, bool windowed, FrameTimes* times, FrameTimes* cpuTimes) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.frameTime));
    auto next = Clock::now();
    auto last = next;
    for (int n = 0; (options.frames == 0 || n < options.frames) && !engine.hasQuit(); ++n) {
        if (stopRequested) engine.Quit();
        const auto now = Clock::now();
        const double cpu = cpuTimes ? ThreadCpuSeconds() : 0.0;
        engine.Step(windowed && n > 0 ? std::chrono::duration<double>(now - last).count() : options.frameTime);
        if (times) times->Add(std::chrono::duration<double>(Clock::now() - now).count());
        if (cpuTimes) cpuTimes->Add(ThreadCpuSeconds() - cpu);
        last = now;
        if (options.frames == 0 || windowed || options.paced) {
            next = std::max(next + frame, Clock::now() - frame);
            std::this_thread::sleep_until(next);
        }
    }
}

rt::DisplayMode WantedDisplay(const Options& options) {
    if (!options.headless) return rt::DisplayMode::Window;
    return options.screenshots.empty() ? rt::DisplayMode::None : rt::DisplayMode::Offscreen;
}

// The player's settings, read once for the whole run; settings that cannot be read leave the
// window at its default size and the language to the game.
std::unique_ptr<rt::Settings> PlayerSettings() {
    try {
        return std::make_unique<rt::Settings>(rt::Settings::FromDataFolder());
    } catch (const std::exception& e) {
        spdlog::warn("settings: {}; the defaults apply", e.what());
        return nullptr;
    }
}

// Whether the stage's touch buttons follow the last input or are forced on or off.
void ApplyTouchControlsSetting(const rt::Settings* settings) {
    if (settings) TouchControls::SetShow(TouchControls::FromSettings(*settings));
}

// Where the daily values' service is asked; none without settings or an address in them.
void ApplyRemoteConfigSetting(const rt::Settings* settings) {
    RemoteConfig remote;
    if (settings) remote.baseAddress = settings->GetString("remoteConfig.baseAddress", "");
    TimeController::SetRemote(std::move(remote));
}

// A sound device makes the game's clips on its workers from now on, while the content is
// checked, so the loading screen seldom has to stay on for them; the recorder makes none.
void PrepareEveryClip() {
    for (const std::string& name : rt::ClipLibrary::Names()) rt::Audio::Instance().Prepare(rt::ClipLibrary::Get(name));
}

}  // namespace

int RunGame(const Options& options, std::optional<rt::ScriptedInput>& script, FrameTimes* times,
            FrameTimes* cpuTimes) {
    const std::uint32_t seed = ChooseSeed(options);
    rt::Random::Seed(seed);
    spdlog::info("{} run: {} s per frame, {} frames, seed {}", options.headless ? "headless" : "windowed",
                 options.frameTime, options.frames ? std::to_string(options.frames) : std::string("endless"), seed);
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    const auto settings = PlayerSettings();
    if (settings) LanguageSetting::Apply(*settings);
    ApplyTouchControlsSetting(settings.get());
    ApplyRemoteConfigSetting(settings.get());
    DeveloperMode::SetEnabled(options.developer);
    if (options.developer) spdlog::info("developer keys on");
    try {
        std::optional<RunSummary> summary;  // made first: a file it cannot write stops the run before it starts
        if (!options.summaryFile.empty()) summary.emplace(options.summaryFile);
        rt::Prefs::Prepare();  // while the content is checked, not in the loading screen's frames
        std::optional<DeviceAudio> deviceAudio;  // a player at a window hears the game
        if (!options.headless) deviceAudio.emplace();
        rt::ClipLibrary::SetFolder(std::filesystem::path(options.contentDir) / "Audio");
        PrepareEveryClip();
        rt::Engine engine;
        rt::TypeRegistry registry;
        RegisterGameTypes(registry);
        WireManager();
        rt::ContentLibrary library(registry, options.contentDir);
        spdlog::info("content checked: {} files", library.CheckAll());
        library.UseForSceneLoads();

        // A headless picture is as large as the player's window would be.
        const rt::WindowSettings picture = rt::WindowSettings::From(*settings);
        auto display = rt::Display::Open(WantedDisplay(options), options.headless ? nullptr : settings.get(),
                                         {picture.width, picture.height});
        rt::RenderSystem renderer(engine, display->backend());
        GameArt::HandTo(renderer);
        for (const auto& shot : options.screenshots) renderer.screenshots().Add(shot);
        if (options.frames) renderer.screenshots().SetFinalFrame(static_cast<std::uint64_t>(options.frames));

        rt::Input input;
        std::unique_ptr<rt::SdlInputTranslator> translator;
        rt::SdlWindow* window = display->window();
        if (window) {
            translator = std::make_unique<rt::SdlInputTranslator>(input);
            translator->SetWindowSize(window->size().x, window->size().y);
            window->SetListener([&translator](const SDL_Event& event) { translator->Translate(event); });
            window->SetCloseHandler([&engine] { engine.Quit(); });
            window->SetPauseHandler([&engine](bool paused) { engine.SetApplicationPaused(paused); });
        }
        if (!window) deviceAudio.reset();  // no display after all: the run is headless
        engine.AddHook(rt::FramePhase::Input, [&input, &script, &engine, window] {
            input.BeginFrame();
            if (window) window->PumpEvents();
            if (script) script->Play(input, engine.clock().realtimeSinceStartup());
        });
        // Both read the frame's input, so they come after the hook that feeds it; the interface
        // comes after the controls, as its focus reads the frame's menu controls.
        const auto controlMap = rt::Resources::Load<rt::ui::ControlMap>("Input/Controls");
        rt::ui::Controls controls(engine, controlMap ? *controlMap : rt::ui::ControlMap{});
        rt::ui::UiSystem ui(engine);
        ui.fonts().Default();  // opened now, not in the frame that lays out the first label
        if (auto icons = rt::Resources::Load<rt::ui::IconAtlas>("UI/Icons")) icons->AddTo(ui.icons());
        // The mouse cursor stays away while keys or the pad drive the menus.
        if (window) engine.AddHook(rt::FramePhase::Input, [&ui, window] { window->ShowCursor(!ui.focus().highlightShown()); });
        const QuitFirst quitFirst(engine);
        const RewardVideos rewardVideos;
        if (options.stage) {
            auto* run = rt::GameObject::Create("StageRun");
            rt::DontDestroyOnLoad(run);
            std::function<void(float)> enterAgain;
            if (options.loop) enterAgain = [&script](float shift) { if (script) script->Restart(shift); };
            run->AddComponent<StageRun>(*options.stage, std::move(enterAgain));
        }
        if (summary) {
            auto* closer = rt::GameObject::Create("RunSummary");
            rt::DontDestroyOnLoad(closer);
            closer->AddComponent<SummaryAtQuit>(*summary);
        }
        engine.LoadSceneNow("0_Loading");
        ui.OpenLabelOutlines();  // the loading scene's labels, the stage's HUD among them
        StepFrames(engine, options, window != nullptr, times, cpuTimes);
        engine.Quit();
        spdlog::info("run ended after {} frames", rt::Time::frameCount());
        if (summary) summary->Write();
    } catch (const rt::ContentError& e) {
        std::fprintf(stderr, "kestrune: broken content: %s\n", e.what());
        return kExitBrokenContent;
    } catch (const std::exception& e) {
        // Whatever else escapes a frame ends the run with one line, never an abort.
        std::fprintf(stderr, "kestrune: %s\n", e.what());
        return kExitFailure;
    }
    return 0;
}
