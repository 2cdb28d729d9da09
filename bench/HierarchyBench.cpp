// Keeping the drawn and collided components in hierarchy order while a stage changes: a stage of
// N objects (roots of ten, each with nine children; every object draws a box and has a stage
// collider), and the draw gathering that reads both ordered lists after each change.
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/BoxRenderer.hpp"
#include "platform/render/NullBackend.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Engine.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kGroup = 10;

rt::GameObject* Block(rt::GameObject* parent) {
    rt::GameObject* go = rt::GameObject::Create("Block");
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->AddComponent<rt::BoxRenderer>();
    go->AddComponent<rt::BoxCollider>();
    return go;
}

struct OrderedStage {
    rt::Engine engine;
    rt::NullBackend backend;
    rt::RenderSystem renderer{engine, backend};
    std::vector<rt::GameObject*> roots, children;

    explicit OrderedStage(std::int64_t objects, int group = kGroup) {
        for (std::int64_t i = 0; i < objects / group; ++i) {
            rt::GameObject* root = Block(nullptr);
            roots.push_back(root);
            for (int j = 1; j < group; ++j) children.push_back(Block(root));
        }
        renderer.Gather();
    }
};

// One active object moves to another root, then the next frame gathers.
void BM_GatherAfterReparent(benchmark::State& state) {
    OrderedStage stage(state.range(0));
    std::size_t next = 0;
    for (auto _ : state) {
        rt::Transform* moved = stage.children[next * 7919 % stage.children.size()]->transform();
        rt::Transform* to = stage.roots[next % stage.roots.size()]->transform();
        if (to == moved->parent()) to = stage.roots[(next + 1) % stage.roots.size()]->transform();
        moved->SetParent(to, false);
        ++next;
        stage.renderer.Gather();
    }
}
BENCHMARK(BM_GatherAfterReparent)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);

// A root object is put back among its siblings (first, then last), then the next frame gathers.
void BM_GatherAfterRootReorder(benchmark::State& state) {
    OrderedStage stage(state.range(0));
    std::size_t next = 0;
    for (auto _ : state) {
        rt::Transform* root = stage.roots[next * 7919 % stage.roots.size()]->transform();
        if (next++ % 2 == 0)
            root->SetAsFirstSibling();
        else
            root->SetAsLastSibling();
        stage.renderer.Gather();
    }
}
BENCHMARK(BM_GatherAfterRootReorder)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);

// Pooled objects: k of the N objects go out, a frame gathers, they come back, a frame gathers.
void BM_GatherAfterPoolToggle(benchmark::State& state) {
    OrderedStage stage(state.range(0));
    const auto k = static_cast<std::size_t>(state.range(1));
    std::vector<rt::GameObject*> pooled;
    for (std::size_t i = 0; i < k; ++i) pooled.push_back(stage.children[i * stage.children.size() / k]);
    for (auto _ : state) {
        for (rt::GameObject* go : pooled) go->SetActive(false);
        stage.renderer.Gather();
        for (rt::GameObject* go : pooled) go->SetActive(true);
        stage.renderer.Gather();
    }
}
BENCHMARK(BM_GatherAfterPoolToggle)
    ->Args({300, 8})
    ->Args({3000, 8})
    ->Args({30000, 8})
    ->Args({300, 180})
    ->Args({3000, 180})
    ->Args({30000, 180})
    ->Args({3000, 1800})
    ->Args({30000, 18000})
    ->Unit(benchmark::kMicrosecond);

// N root objects destroyed in one frame, in the order they were made.
void BM_DestroyRoots(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            OrderedStage stage(state.range(0), 1);
            state.ResumeTiming();
            for (rt::GameObject* root : stage.roots) rt::Destroy(root);
            stage.engine.Step(1.0 / 60.0);
            stage.renderer.Gather();
            benchmark::DoNotOptimize(stage.engine.activeScene().rootCount());
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DestroyRoots)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
