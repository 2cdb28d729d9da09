#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/LayerMask.hpp"
#include "platform/time/Engine.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const int kBG = rt::LayerMask::NameToLayer("BG");
const int kBGMask = rt::LayerMask::GetMask("BG");

// A building of floors of 30 boxes each: slabs, walls and crates.
void BuildStage(int floors = 10) {
    for (int floor = 0; floor < floors; ++floor)
        for (int i = 0; i < 30; ++i) {
            rt::GameObject* go = rt::GameObject::Create("block");
            go->SetLayer(kBG);
            const bool slab = i % 3 == 0;
            go->transform()->SetPosition({static_cast<float>(i) * 2.0f, floor * 4.0f + (slab ? 0.0f : 1.0f), 0.0f});
            go->AddComponent<rt::BoxCollider>()->SetSize(
                slab ? glm::vec3(2.0f, 0.5f, 2.0f) : glm::vec3(0.6f, 1.0f + 0.2f * static_cast<float>(i % 4), 1.0f));
        }
}

// Probes of 10 units as units cast them: half down to the floor, half sideways to the walls.
int Probes() {
    int hits = 0;
    for (int i = 0; i < 1000; ++i) {
        const glm::vec3 origin(static_cast<float>(i % 60), static_cast<float>(i % 40) + 0.5f, 0.0f);
        const glm::vec3 direction = i % 2 == 0 ? glm::vec3(0, -1, 0) : glm::vec3(i % 4 == 1 ? 1 : -1, 0, 0);
        hits += rt::Physics::Raycast(origin, direction, 10.0f, kBGMask);
    }
    return hits;
}

// Argument: the number of boxes (30 a floor).
void BM_Physics1000Probes(benchmark::State& state) {
    rt::Engine engine;
    BuildStage(static_cast<int>(state.range(0)) / 30);
    int hits = 0;
    for (auto _ : state) hits = Probes();
    state.counters["hits"] = hits;
}
BENCHMARK(BM_Physics1000Probes)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

// 50 units on the stage, one on each floor every few metres.
std::vector<rt::Transform*> Movers() {
    std::vector<rt::Transform*> movers;
    for (int i = 0; i < 50; ++i) {
        rt::GameObject* go = rt::GameObject::Create("zombie");
        go->SetLayer(rt::LayerMask::NameToLayer("Zombie"));
        go->AddComponent<rt::BoxCollider>()->SetSize({0.6f, 1.6f, 0.6f});
        movers.push_back(go->transform());
    }
    return movers;
}

void Walk(const std::vector<rt::Transform*>& movers, float step) {
    for (std::size_t i = 0; i < movers.size(); ++i)
        movers[i]->SetPosition({static_cast<float>(i) + step, static_cast<float>(i % 10) * 4.0f + 1.0f, 0.0f});
}

// 50 units walking through the stage: each moves, then the next probe re-syncs their bodies.
void BM_PhysicsResync50Movers(benchmark::State& state) {
    rt::Engine engine;
    BuildStage();
    const auto movers = Movers();
    float step = 0.0f;
    for (auto _ : state) {
        step += 0.01f;
        Walk(movers, step);
        benchmark::DoNotOptimize(rt::Physics::Raycast({0, 0.5f, 0}, {1, 0, 0}, 10.0f, kBGMask));
    }
}
BENCHMARK(BM_PhysicsResync50Movers)->Unit(benchmark::kMicrosecond);

// The probes again after the 50 units walked 20 m over 2,000 frames: the tree the walking left.
void BM_Physics1000ProbesAfterAWalk(benchmark::State& state) {
    rt::Engine engine;
    BuildStage();
    const auto movers = Movers();
    for (int frame = 0; frame < 2000; ++frame) {
        Walk(movers, static_cast<float>(frame) * 0.01f);
        rt::Physics::Raycast({0, 0.5f, 0}, {1, 0, 0}, 10.0f, kBGMask);
    }
    int hits = 0;
    for (auto _ : state) hits = Probes();
    state.counters["hits"] = hits;
}
BENCHMARK(BM_Physics1000ProbesAfterAWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
