// The probes one hero frame asks for, on a stage of a few hundred boxes 450 m long: the climb
// probe's five side rays and ceiling ray, the two floor rays and the two head rays. Argument: where
// the hero stands, in metres from the stage's first box (the stage is built from there on).
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/LayerMask.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Engine.hpp"
#include "units/UnitPlayer.hpp"

#include <benchmark/benchmark.h>

namespace {

void Box(const char* tag, glm::vec3 at, glm::vec3 size) {
    rt::GameObject* go = rt::GameObject::Create(tag);
    go->SetTag(tag);
    go->SetLayer(rt::LayerMask::NameToLayer("BG"));
    go->transform()->SetPosition(at);
    go->AddComponent<rt::BoxCollider>()->SetSize(size);
}

void BM_HeroFrameProbes(benchmark::State& state) {
    rt::Engine engine;
    for (int i = 0; i < 300; ++i)
        Box(i % 3 == 0 ? "CLIMB" : "BG_COLL", {static_cast<float>(i) * 1.5f, static_cast<float>(i % 4) * 1.5f - 0.25f, 0.0f},
            {1.0f, 0.5f, 2.0f});
    auto* go = rt::GameObject::Create("Hero");
    go->SetLayer(rt::LayerMask::kIgnoreRaycastLayer);
    go->transform()->SetPosition({static_cast<float>(state.range(0)) + 0.2f, 0.0f, 0.0f});
    auto* hero = go->AddComponent<UnitPlayer>();
    hero->Size = {0.3f, 1.0f};
    hero->FrontRayList = {0.05f, 0.3f, 0.55f, 0.8f, 1.05f};
    for (float x : {0.08f, -0.08f}) {
        auto* ray = rt::GameObject::Create("tm_Ray");
        ray->transform()->SetParent(go->transform(), false);
        ray->transform()->SetLocalPosition({x, 0.25f, 0.0f});
        hero->tm_Ray.emplace_back(ray->transform());
    }
    hero->MainState = EnumList::UNITACTION::fall;  // the climb probe without entering a climb
    for (auto _ : state) {
        benchmark::DoNotOptimize(hero->Front_Check(EnumList::DIR::Right));
        benchmark::DoNotOptimize(hero->Fall_Check());
        benchmark::DoNotOptimize(hero->Up_Check());
    }
}
BENCHMARK(BM_HeroFrameProbes)->Arg(0)->Arg(225)->Arg(448);

}  // namespace
