// What the hero's combat asks for every frame and every shot: the near-enemy lists rebuilt from
// the roster's zombies (half of them on his storey, at scattered distances), and the automatic
// aim's ten rays. Argument: the zombies on the stage.
#include "core/Manager.hpp"
#include "core/UnitRoster.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/LayerMask.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Engine.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitZombie.hpp"

#include "BenchGame.hpp"

#include <benchmark/benchmark.h>

namespace {

struct Stage : BenchGame {
    explicit Stage(int zombies) {
        Manager::Instance();
        auto* go = rt::GameObject::Create("Hero");
        go->SetLayer(rt::LayerMask::kIgnoreRaycastLayer);
        hero = go->AddComponent<UnitPlayer>();
        hero->FrontRayList = {0.05f, 0.3f, 0.55f, 0.8f, 1.05f};
        hero->SetUnitPos({100.0f, 0.0f, 0.0f});
        for (int i = 0; i < zombies; ++i) {
            auto* z = rt::GameObject::Create("Zombie");
            z->SetTag("Enemy");
            z->SetLayer(rt::LayerMask::NameToLayer("Zombie"));
            // Scattered both sides of him, every other one a storey up.
            const float x = 100.0f + static_cast<float>((i * 37) % 61 - 30) * 0.5f;
            z->transform()->SetPosition({x, (i % 2) * 1.5f, 0.0f});
            z->AddComponent<rt::BoxCollider>()->SetSize({0.4f, 1.0f, 0.4f});
            z->AddComponent<UnitZombie>();
        }
        engine.Step(1.0 / 60.0);
    }
    UnitPlayer* hero = nullptr;
};

void BM_HeroNearLists(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        stage.hero->Near().Update(*stage.hero, true);
        benchmark::DoNotOptimize(stage.hero->GetNearZombieCount(EnumList::DIR::Right));
    }
}
BENCHMARK(BM_HeroNearLists)->Arg(10)->Arg(60)->Arg(200);

void BM_HeroAim(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)));
    EnumList::DIR dir = EnumList::DIR::None;
    for (auto _ : state) benchmark::DoNotOptimize(stage.hero->GetAttackDir(dir));
}
BENCHMARK(BM_HeroAim)->Arg(10)->Arg(60);

}  // namespace
