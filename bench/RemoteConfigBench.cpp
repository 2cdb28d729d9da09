// The remote configuration as the time controller takes it: a reply of 100 members (every timer
// key among them) read from its text, then applied to the game's tables; and the saved timers
// restored after it.
#include "BenchDataFolder.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"
#include "rewards/RemoteConfig.hpp"
#include "rewards/TimeController.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kMembers = 100;

std::string Reply() {
    nlohmann::json info = nlohmann::json::object();
    // Values travel as strings, 10 plus the key's number: a key numbered 3 is sent as "13".
    for (const auto& m : EnumMembers<TimeCtrlKey>()) info[std::string(m.name)] = std::to_string(10 + m.value);
    // The filler starts at the count of keys already there, so the total comes to kMembers: after
    // 12 keys it adds Extra_12 to Extra_99. With 100 keys or more it adds nothing.
    for (int n = static_cast<int>(info.size()); n < kMembers; ++n) info["Extra_" + std::to_string(n)] = std::to_string(n);
    return nlohmann::json{{"errno", 100}, {"info", info}}.dump();
}

// The loading scene's tables, every entry marked remote.
TimeController* MakeController(rt::Engine& engine) {
    // The object starts inactive and is switched on only after its tables are filled, so whatever
    // the controller does on activation finds them complete.
    rt::GameObject* go = rt::GameObject::Create("TimeController", engine.activeScene(), false);
    auto* c = go->AddComponent<TimeController>();
    using K = TimeCtrlKey;
    for (K key : {K::VideoGachaCount, K::VideoMoneyCount, K::VideoCashCount, K::VideoStarCount, K::VideoAddHealthCount,
                  K::DailyVideoMoney})
        c->intDailyRefreshes.push_back({key, 3, true});
    c->floatDailyRefreshes.push_back({K::EveryDayRateCount, 0.5f, true});
    for (K key : {K::ResetStar, K::VideoMoneySeconds, K::VideoCashSeconds, K::RecoverHealthTime})
        c->countdowns.push_back({key, 300, true});
    go->SetActive(true);
    return c;
}

void BM_RemoteConfigReadAndApply100Members(benchmark::State& state) {
    // Declared before the engine, so it is destroyed after it and the data folder outlasts the
    // controller.
    const BenchDataFolder folder;
    rt::Engine engine;
    TimeController* controller = MakeController(engine);
    // The reply is built once out here, which keeps writing the JSON text out of the timing.
    const rt::HttpResult reply{200, Reply(), {}};
    for (auto _ : state) {
        std::string why;
        const auto config = RemoteConfig::Read(reply, why);
        controller->ApplyConfig(*config);
        benchmark::DoNotOptimize(controller->countdowns.data());
    }
    state.SetItemsProcessed(state.iterations() * kMembers);
}
BENCHMARK(BM_RemoteConfigReadAndApply100Members);

// The text is read once before the loop, so the gap between this and the benchmark above is the
// cost of reading.
void BM_RemoteConfigApply100Members(benchmark::State& state) {
    const BenchDataFolder folder;
    rt::Engine engine;
    TimeController* controller = MakeController(engine);
    std::string why;
    const auto config = RemoteConfig::Read({200, Reply(), {}}, why);
    for (auto _ : state) {
        controller->ApplyConfig(*config);
        benchmark::DoNotOptimize(controller->countdowns.data());
    }
    // Items are members, not replies: each iteration counts as 100.
    state.SetItemsProcessed(state.iterations() * kMembers);
}
BENCHMARK(BM_RemoteConfigApply100Members);

void BM_TimerDataRestore(benchmark::State& state) {
    const BenchDataFolder folder;
    rt::Engine engine;
    TimeController* controller = MakeController(engine);
    // One save before the loop gives every timed load the same stored timers to read.
    controller->SaveTimerData();
    for (auto _ : state) controller->LoadTimerData();
}
BENCHMARK(BM_TimerDataRestore);

}  // namespace
