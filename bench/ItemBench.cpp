// The stage items among a crowd, with the real templates from their pools: stage frames with the
// pool's six mines laid and waiting against the same stage without them (each mine looks over the
// whole zombie list every frame), and one grenade burst among the crowd, every zombie in reach.
// Argument: zombies on the stage.
#include "BenchDataFolder.hpp"
#include "BenchGame.hpp"
#include "core/Manager.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/LayerMask.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Engine.hpp"
#include "units/Item_Boom.hpp"
#include "units/Item_Mine.hpp"
#include "units/UnitZombie.hpp"
#include "world/PoolManager.hpp"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Stage : BenchDataFolder, BenchGame {
    explicit Stage(int zombies) {
        Manager::Instance();  // before the zombies, which join its list as they come
        auto* floor = rt::GameObject::Create("Floor");
        floor->SetTag("BG_COLL");
        floor->SetLayer(rt::LayerMask::NameToLayer("BG"));
        floor->transform()->SetPosition({0.0f, -0.25f, 0.0f});
        floor->AddComponent<rt::BoxCollider>()->SetSize({200.0f, 0.5f, 2.0f});
        PoolManager* pools = PoolManager::Instance();
        pools->Create_ObjectPool("fx_Boom_0", "Fx/fx_Boom_0", 10);
        pools->Create_ObjectPool("Item_Boom_1", "Prefab/Item/Item_Boom_1", 3);
        pools->Create_ObjectPool("Item_Mine_0", "Prefab/Item/Item_Mine_0", 6);
        const auto kind = library->LoadTemplate("Prefab/Chr/Zombie_000");
        if (!kind) throw std::runtime_error("no zombie template");
        // Shoulder to shoulder right of the mines, out of their areas, within a grenade's reach.
        for (int i = 0; i < zombies; ++i) {
            auto* zombie = crowd.emplace_back(rt::Instantiate(*kind, {1.0f + 0.9f * static_cast<float>(i) / static_cast<float>(zombies), 0.0f, 0.0f},
                                           glm::quat(1, 0, 0, 0))->GetComponent<UnitZombie>());
            zombie->Hp = zombie->CurrentHp = 1 << 30;
        }
        engine.Step(kFrame);
    }
    // The crowd back where it stood, as a blast pushes it away.
    void Regroup() {
        for (std::size_t i = 0; i < crowd.size(); ++i)
            crowd[i]->SetUnitPos({1.0f + 0.9f * static_cast<float>(i) / static_cast<float>(crowd.size()), 0.0f, 0.0f});
    }
    std::vector<UnitZombie*> crowd;
};

void BM_MineStageFrame(benchmark::State& state, bool mines) {
    Stage stage(static_cast<int>(state.range(0)));
    if (mines)
        for (int i = 0; i < 6; ++i) {
            const glm::vec3 feet{-10.0f + 1.5f * static_cast<float>(i), 0.0f, 0.0f};
            PoolManager::Instance()->Show_ObjectPool_Obj<Item_Mine>("Item_Mine_0", feet)->ShowMine(10, 20, 3, feet);
        }
    for (int i = 0; i < 60; ++i) stage.engine.Step(kFrame);  // landed and waiting
    for (auto _ : state) stage.engine.Step(kFrame);
}
BENCHMARK_CAPTURE(BM_MineStageFrame, without_mines, false)->Arg(10)->Arg(80)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MineStageFrame, six_mines_waiting, true)->Arg(10)->Arg(80)->Unit(benchmark::kMicrosecond);

void BM_GrenadeBurst(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)));
    PoolManager* pools = PoolManager::Instance();
    for (auto _ : state) {
        auto* grenade = pools->Show_ObjectPool_Obj<Item_Boom>("Item_Boom_1", {1.5f, 0.0f, 0.0f});
        grenade->ShowBoom(EnumList::DIR::None, 10, 20, {1.5f, 0.0f, 0.0f}, true);
        grenade->OnBoom();
        state.PauseTiming();
        stage.Regroup();
        state.ResumeTiming();
    }
    int hurt = 0;
    for (const UnitZombie* zombie : stage.crowd) hurt += zombie->CurrentHp < zombie->Hp ? 1 : 0;
    state.counters["zombies_hurt"] = hurt;
}
BENCHMARK(BM_GrenadeBurst)->Arg(10)->Arg(80)->Unit(benchmark::kMicrosecond);

}  // namespace
