// The demo played in process, frame by frame: loading, the map, stage 0 won and back on the map.
// A mean hides the one frame that stutters, so the p99 and the slowest frame are counters too
// (milliseconds of wall time per frame), and so is the most wall time one frame spent in the
// audio backend, and the frames the loading screen stayed on for sounds still being made (a
// headless run shows the loading screen far shorter than the 1.5 s a player sees). The device
// variant plays into SDL_mixer on its dummy driver, the path a windowed run takes, and keeps to
// the real clock as a window does: the device makes its sounds in real time beside the frames,
// and frames coming a hundred times too fast would keep the loading screen on for thousands of
// them, the input script running out meanwhile. The other variant plays into the null backend
// of headless runs, as fast as the frames go. On a machine shared with other work the wall time of
// a frame also holds the time others had the processor, so the main thread's CPU time is given
// beside it: the p99, the most, and that of each slowest frame.
#include "BenchDataFolder.hpp"
#include "app/FrameTimes.hpp"
#include "app/GameRun.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/time/Time.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int kDemoFrames = 1960;  // the win and a few seconds back on the map
constexpr std::size_t kNamedSlowest = 4;

// Passes every call on to the backend it wraps and adds up, per frame, how long they took.
class TimedBackend final : public rt::AudioBackend {
public:
    explicit TimedBackend(std::unique_ptr<rt::AudioBackend> inner) : inner_(std::move(inner)) {}

    // Asked for before the first frame too (the run prepares every clip at its start).
    void Prepare(const rt::ClipPtr& clip) override { inner_->Prepare(clip); }
    void PlayEffect(const rt::ClipPtr& clip, float volume) override { Timed([&] { inner_->PlayEffect(clip, volume); }); }
    void PlayMusic(const rt::ClipPtr& clip, float volume) override { Timed([&] { inner_->PlayMusic(clip, volume); }); }
    void SetMusicVolume(float volume) override { Timed([&] { inner_->SetMusicVolume(volume); }); }
    void StopMusic() override { Timed([&] { inner_->StopMusic(); }); }
    // Asking never waits; the frames told "not yet" are the loading screen's extra frames.
    bool Prepared() const override {
        const bool prepared = inner_->Prepared();
        if (!prepared) ++framesUnprepared_;
        return prepared;
    }
    int FramesUnprepared() const { return framesUnprepared_; }

    // Seconds.
    double BusiestFrame() const {
        double most = 0.0;
        for (const auto& [frame, seconds] : perFrame_) most = std::max(most, seconds);
        return most;
    }

private:
    template <class Call>
    void Timed(Call call) {
        const auto start = std::chrono::steady_clock::now();
        call();
        perFrame_[rt::Time::frameCount()] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    std::unique_ptr<rt::AudioBackend> inner_;
    std::map<std::uint64_t, double> perFrame_;
    mutable int framesUnprepared_ = 0;
};

void DemoRun(benchmark::State& state, bool device) {
    FrameTimes times;
    FrameTimes cpu;
    double audio = 0.0;
    int loadingFrames = 0;
    for (auto _ : state) {
        BenchDataFolder folder;
        Options options;
        options.headless = true;
        options.frames = kDemoFrames;
        options.stage = 0;
        options.seed = 1;
        options.paced = device;
        options.dataDir = folder.Path().string();
        std::optional<rt::ScriptedInput> script = rt::ScriptedInput::Load(KESTRUNE_CONTENT_DIR "/Demo/Stage_0.input");
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto timed = std::make_unique<TimedBackend>(device ? rt::Audio::OpenBackend()
                                                           : std::make_unique<rt::NullAudioBackend>());
        const TimedBackend* backend = timed.get();
        rt::Audio::Instance().StopMusic();  // the last run's theme, which would carry over
        rt::Audio::Instance().SetBackend(std::move(timed));
        times = FrameTimes{};
        cpu = FrameTimes{};
        if (RunGame(options, script, &times, &cpu) != 0) state.SkipWithError("the demo did not run");
        audio = backend->BusiestFrame();
        loadingFrames = backend->FramesUnprepared();
        rt::Audio::Instance().SetBackend(std::make_unique<rt::NullAudioBackend>());
    }
    state.counters["frames"] = static_cast<double>(times.Count());
    state.counters["mean_ms"] = times.Mean() * 1e3;
    state.counters["p99_ms"] = times.Percentile(0.99) * 1e3;
    state.counters["max_ms"] = times.Max() * 1e3;
    state.counters["cpu_p99_ms"] = cpu.Percentile(0.99) * 1e3;
    state.counters["cpu_max_ms"] = cpu.Max() * 1e3;
    state.counters["audio_max_ms"] = audio * 1e3;
    state.counters["loading_frames_for_sounds"] = loadingFrames;
    // The frames behind the maximum: which ones they are tells a hitch from a slow start.
    const auto slowest = times.Slowest(kNamedSlowest);
    for (std::size_t i = 0; i < slowest.size(); ++i) {
        const std::string rank = "slow" + std::to_string(i + 1);
        state.counters[rank + "_frame"] = static_cast<double>(slowest[i]);
        state.counters[rank + "_ms"] = times.At(slowest[i]) * 1e3;
        state.counters[rank + "_cpu_ms"] = cpu.At(slowest[i]) * 1e3;
    }
}

void BM_DemoRunFrames(benchmark::State& state) { DemoRun(state, false); }
BENCHMARK(BM_DemoRunFrames)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_DemoRunFramesOnDevice(benchmark::State& state) { DemoRun(state, true); }
BENCHMARK(BM_DemoRunFramesOnDevice)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
