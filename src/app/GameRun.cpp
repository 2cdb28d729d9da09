#include "app/GameRun.hpp"

#include "app/StageRun.hpp"
#include "core/GameTypes.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/store/Settings.hpp"
#include "platform/time/Engine.hpp"
#include "platform/time/Random.hpp"
#include "platform/time/Time.hpp"
#include "presentation/LanguageSetting.hpp"

#include <spdlog/spdlog.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <random>
#include <thread>

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitBrokenContent = 3;

volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }

std::uint32_t ChooseSeed(const Options& options) {
    if (options.seed) return *options.seed;
    return std::random_device{}();
}

// An endless run keeps to the real clock; a run with a frame count goes as fast as it can.
void StepFrames(rt::Engine& engine, const Options& options) {
    const auto frame = std::chrono::duration<double>(options.frameTime);
    auto next = std::chrono::steady_clock::now();
    for (int n = 0; (options.frames == 0 || n < options.frames) && !engine.hasQuit(); ++n) {
        if (stopRequested) engine.Quit();
        engine.Step(options.frameTime);
        if (options.frames == 0) {
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
            std::this_thread::sleep_until(next);
        }
    }
}

// The player's language choice, when the settings make one; settings that cannot be read leave
// the choice to the game.
void ApplyLanguageSetting() {
    try {
        const auto languageNum = LanguageSetting::FromSettings(rt::Settings::FromDataFolder());
        if (languageNum) spdlog::info("settings: the game starts in language {}", *languageNum);
        LanguageSetting::SetOverride(languageNum);
    } catch (const std::exception& e) {
        spdlog::warn("settings: {}; the game chooses the language", e.what());
    }
}

}  // namespace

int RunGame(const Options& options, std::optional<rt::ScriptedInput>& script) {
    const std::uint32_t seed = ChooseSeed(options);
    rt::Random::Seed(seed);
    spdlog::info("headless run: {} s per frame, {} frames, seed {}", options.frameTime,
                 options.frames ? std::to_string(options.frames) : std::string("endless"), seed);
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    ApplyLanguageSetting();
    try {
        rt::TypeRegistry registry;
        RegisterGameTypes(registry);
        rt::ContentLibrary library(registry, options.contentDir);
        spdlog::info("content checked: {} files", library.CheckAll());
        rt::Input input;
        // Made last, so it is gone first: however the run ends, the quit, disable and destroy
        // steps still have the content and the input.
        rt::Engine engine;
        library.UseForSceneLoads();

        engine.AddHook(rt::FramePhase::Input, [&input, &script, &engine] {
            input.BeginFrame();
            if (script) script->Play(input, engine.clock().realtimeSinceStartup());
        });
        if (options.stage) {
            auto* run = rt::GameObject::Create("StageRun");
            rt::DontDestroyOnLoad(run);
            run->AddComponent<StageRun>(*options.stage);
        }
        engine.LoadSceneNow("0_Loading");
        StepFrames(engine, options);
        engine.Quit();
        spdlog::info("run ended after {} frames", rt::Time::frameCount());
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
