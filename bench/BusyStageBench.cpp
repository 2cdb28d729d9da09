// A busy stage: the hero on the first stage's ground floor firing his gun, with zombies out of the
// 180 pooled ones chasing and attacking him and 300 more boxes in the stage. Each frame's
// simulation (no drawing) is timed, and mean, median, p99 and worst are counters (milliseconds of
// wall time); 50 and 180 zombies side by side show how a frame grows with them. The zombies stand
// close enough around him to notice him; those the gun kills are sent in again between frames, so
// the count holds. Counters also tell how many zombies, on average, were attacking and chasing.
#include "FrameCounters.hpp"
#include "PlayedGame.hpp"
#include "ZombieCrowd.hpp"
#include "app/FrameTimes.hpp"
#include "core/Manager.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Engine.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitZombie.hpp"
#include "world/NpcPoint.hpp"
#include "world/PoolManager.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kBoxes = 300;
constexpr int kBgLayer = 9;
constexpr float kHeroX = 12.0f;   // on the ground floor, in its long block
constexpr float kAround = 1.9f;   // zombies stand this far to either side of him at most
constexpr float kKeepSafe = 1.0f;  // seconds of the hero's invulnerability, renewed every frame

// Boxes of the upper floors, out of the ground floor's way but in every ray's world.
void AddBoxes() {
    for (int i = 0; i < kBoxes; ++i) {
        auto* go = rt::GameObject::Create("Box_" + std::to_string(i));
        go->SetLayer(kBgLayer);
        go->transform()->SetPosition({0.1f * static_cast<float>(i % 150) * 2.0f, 3.0f + 1.5f * static_cast<float>(i / 150), 0.0f});
        go->AddComponent<rt::BoxCollider>()->SetSize({0.18f, 0.2f, 1.0f});
    }
}

void BM_BusyStageFrame(benchmark::State& state) {
    const auto zombieCount = static_cast<std::size_t>(state.range(0));
    PlayedGame content;
    rt::Engine& engine = content.engine;
    if (const char* failed = content.EnterStage(0, kFrame)) return state.SkipWithError(failed);
    Manager* manager = Manager::Find();
    AddBoxes();
    // No survivor: a zombie that got to him would end the stage.
    for (NpcPoint* point : rt::FindObjectsOfType<NpcPoint>()) point->gameObject()->SetActive(false);
    PoolManager& pools = *manager->sc_PoolManager;
    UnitPlayer* hero = manager->sc_Player.get();
    hero->SetUnitPos({kHeroX, 0.0f, 0.0f});
    const ZombieCrowd crowd(pools, zombieCount, kHeroX, kAround);
    const std::vector<UnitZombie*>& zombies = crowd.zombies();
    if (zombies.size() != zombieCount) return state.SkipWithError("the pools hold too few zombies");
    // The gun key held, as the hands of a player would hold it. The zombies' blows still land,
    // but his short invulnerability after a hit is kept up: the blasts and the cutters would
    // otherwise kill him at once and end the stage.
    const auto frame = [&] {
        hero->DamageIgnore = true;
        hero->DamageIgnoreTime = kKeepSafe;
        manager->btn_GunAttack(EnumList::DIR::None, 0);
        engine.Step(kFrame);
    };
    for (int i = 0; i < 30; ++i) frame();

    FrameTimes times;
    int kills = 0;
    long attacking = 0, chasing = 0;  // zombies in their attack, and running or walking, summed over the frames
    for (auto _ : state) {
        const int before = manager->StageKillCount;
        const auto start = std::chrono::steady_clock::now();
        frame();
        times.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        kills += manager->StageKillCount - before;
        for (const UnitZombie* zombie : zombies) {
            attacking += zombie->bAttack ? 1 : 0;
            chasing += zombie->MainState == EnumList::UNITACTION::run || zombie->MainState == EnumList::UNITACTION::walk;
        }
        crowd.SendAgain();
    }
    if (!manager->isGamePlay()) return state.SkipWithError(("the stage ended: " + std::string(EnumName(manager->GetMode()))).c_str());
    int active = 0;
    for (const UnitZombie* zombie : zombies) active += zombie->gameObject()->activeSelf() ? 1 : 0;
    state.counters["zombies_at_end"] = active;
    state.counters["kills"] = kills;
    const double frames = static_cast<double>(times.Count());
    state.counters["attacking"] = static_cast<double>(attacking) / frames;
    state.counters["chasing"] = static_cast<double>(chasing) / frames;
    ReportFrameTimes(state, times);
}
BENCHMARK(BM_BusyStageFrame)
    ->ArgName("zombies")
    ->Arg(50)
    ->Arg(180)
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
