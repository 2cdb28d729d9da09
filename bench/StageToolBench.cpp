// Preparing the first stage the way kestrune-stage does: building it, grouping its chunks, the
// block search in a woken copy, stars, cash boxes and the written text.
#include "app/GameTypes.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/time/Engine.hpp"
#include "tools/StageFile.hpp"
#include "tools/StagePreparation.hpp"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

namespace {

void BM_PrepareStage0(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    rt::TypeRegistry registry;
    RegisterGameTypes(registry);
    rt::ContentLibrary library(registry);
    const StageFile file(std::string(KESTRUNE_CONTENT_DIR) + "/Scenes/Stage_0.scene.json");
    for (auto _ : state) {
        const rt::Engine engine;
        StagePreparation stage(library, file);
        benchmark::DoNotOptimize(stage.Prepare());
    }
}
BENCHMARK(BM_PrepareStage0)->Unit(benchmark::kMillisecond);

}  // namespace
