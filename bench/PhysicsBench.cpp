#include "platform/physics/PhysicsWorld.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A building of 10 floors: 30 boxes each (floor slabs, walls, crates).
void BuildStage(rt::PhysicsWorld& world) {
    for (int floor = 0; floor < 10; ++floor)
        for (int i = 0; i < 30; ++i) {
            const float x = static_cast<float>(i) * 2.0f;
            const float y = static_cast<float>(floor) * 4.0f + (i % 3 == 0 ? 0.0f : 1.0f);
            const glm::vec3 half = i % 3 == 0 ? glm::vec3(1.0f, 0.25f, 1.0f) : glm::vec3(0.3f, 0.5f + 0.1f * (i % 4), 0.5f);
            world.Add({{x, y, 0.0f}, {1, 0, 0, 0}, half}, 9);
        }
}

void BM_WorldProbes(benchmark::State& state) {
    rt::PhysicsWorld world;
    BuildStage(world);
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const glm::vec3 origin(static_cast<float>(i % 60), static_cast<float>(i % 40) + 0.5f, 0.0f);
            const bool vertical = i % 2 == 0;
            const glm::vec3 dir = vertical ? glm::vec3(0, -1, 0) : glm::vec3(i % 4 == 1 ? 1 : -1, 0, 0);
            hits += world.Cast(origin, dir, 10.0f, 1u << 9).has_value();
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hits/iter"] = benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WorldProbes)->Unit(benchmark::kMicrosecond);

}  // namespace
