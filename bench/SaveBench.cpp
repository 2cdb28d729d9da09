// Saving and loading the progress on a real save folder (every write is flushed to disk).
#include "BenchDataFolder.hpp"
#include "BenchGame.hpp"
#include "app/FrameTimes.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/InGameInfo.hpp"
#include "core/FileSaveLoad.hpp"
#include "core/Manager.hpp"
#include "core/Stat.hpp"
#include "platform/files/DataFolder.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/time/Engine.hpp"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The loading scene's first frame: preferences, missing save files, the whole progress loaded,
// then the manager writing the base information back and reading the gacha table.
void LoadingFirstFrame() {
    BenchGame game;
    game.engine.LoadSceneNow("0_Loading");
    game.engine.Step(1.0 / 60.0);
}

// What a save point of the upgrade screen writes: every inventory record and the base information.
void BM_SaveInventoryAllAndBaseInfo(benchmark::State& state) {
    BenchDataFolder folder;
    rt::Engine engine;
    auto* info = rt::GameObject::Create("InGameInfo")->AddComponent<InGameInfo>();
    info->Load_Inventory();
    info->Load_BaseInfo();
    for (auto _ : state) {
        info->Save_Inventory_All();
        info->Save_BaseInfo();
    }
    state.counters["files"] = 7 + 5 + 5 + 3 + 1;
    state.SetItemsProcessed(state.iterations() * 21);
}
BENCHMARK(BM_SaveInventoryAllAndBaseInfo)->Unit(benchmark::kMillisecond);

// The stars spent on upgrades, as the map and the upgrade screen count them: every record of
// every type read from its file. An absurd upgrade level (brought to Stat::MaxLv on its first
// read) costs the same as a playable one.
void BM_UseStarCountTotal(benchmark::State& state) {
    BenchDataFolder folder;
    rt::Engine engine;
    auto* info = rt::GameObject::Create("InGameInfo")->AddComponent<InGameInfo>();
    spdlog::set_level(spdlog::level::err);  // each absurd record's repair is reported once
    const std::string level = std::to_string(state.range(0));
    for (int type = 0; type < 5; ++type)
        for (int item = 0; item < 10; ++item) FileSaveLoad::Save_Inventory(0, type, item, "0/0/" + level + "/" + level + "/0");
    for (auto _ : state) benchmark::DoNotOptimize(info->GetUseStarCount_Total(0));
}
BENCHMARK(BM_UseStarCountTotal)->Arg(9)->Arg(Stat::MaxLv)->Arg(2'000'000'000)->Unit(benchmark::kMicrosecond);

// The same sum without the files: one item's price total at a level.
void BM_PriceTotal(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(Stat::GetPriceTotal(4, 0, 0, level));
}
BENCHMARK(BM_PriceTotal)->Arg(9)->Arg(Stat::MaxLv)->Arg(2'000'000'000);

// The progress read at map entry: inventory and equipment, 24 star files, base information.
void BM_LoadInfo(benchmark::State& state) {
    BenchDataFolder folder;
    LoadingFirstFrame();
    rt::Engine engine;
    Manager* manager = Manager::Instance();
    for (auto _ : state) manager->LoadInfo();
}
BENCHMARK(BM_LoadInfo)->Unit(benchmark::kMillisecond);

// Start-up of a returning player: every save file is there.
void BM_StartUpReturning(benchmark::State& state) {
    BenchDataFolder folder;
    LoadingFirstFrame();
    for (auto _ : state) LoadingFirstFrame();
}
BENCHMARK(BM_StartUpReturning)->Unit(benchmark::kMillisecond);

// Start-up of a new install: all 79 save files are written first.
void BM_StartUpFresh(benchmark::State& state) {
    BenchDataFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        rt::Prefs::Close();
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        state.ResumeTiming();
        LoadingFirstFrame();
    }
}
BENCHMARK(BM_StartUpFresh)->Unit(benchmark::kMillisecond);

// The loading screen's first frame on a new install alone (the 79 records are written behind
// it): mean, p99 and worst frame, and how long the records then took to reach the disk.
void BM_FirstFrameFresh(benchmark::State& state) {
    BenchDataFolder folder;
    FrameTimes frames, writes;
    for (auto _ : state) {
        rt::Prefs::Close();
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        BenchGame game;
        game.engine.LoadSceneNow("0_Loading");
        const auto start = std::chrono::steady_clock::now();
        game.engine.Step(1.0 / 60.0);
        const auto stepped = std::chrono::steady_clock::now();
        FileSaveLoad::FinishBackgroundSaves();
        const auto written = std::chrono::steady_clock::now();
        frames.Add(std::chrono::duration<double>(stepped - start).count());
        writes.Add(std::chrono::duration<double>(written - start).count());
        state.SetIterationTime(frames.At(frames.Count() - 1));
    }
    state.counters["p99_ms"] = frames.Percentile(0.99) * 1e3;
    state.counters["max_ms"] = frames.Max() * 1e3;
    state.counters["written_mean_ms"] = writes.Mean() * 1e3;
    state.counters["written_max_ms"] = writes.Max() * 1e3;
}
BENCHMARK(BM_FirstFrameFresh)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
