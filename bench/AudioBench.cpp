/*
 * Times the rendering of a clip definition into samples, for a short effect and for a tune. The
 * definition is read once before timing, and each iteration renders it anew.
 */
#include "platform/audio/ClipReader.hpp"
#include "platform/audio/Synthesizer.hpp"

#include <benchmark/benchmark.h>

namespace {

void Synthesize(benchmark::State& state, const char* file) {
    const rt::ClipDefinition definition = rt::ClipReader::ReadFile(std::string(KESTRUNE_CONTENT_DIR "/Audio/") + file);
    std::size_t samples = 0;
    for (auto _ : state) {
        const rt::ClipPtr clip = rt::Synthesizer::Render(definition, "bench");
        samples = clip->Samples().size();
        benchmark::DoNotOptimize(clip->Samples().data());
    }
    // The count of the last render stands for all of them, since each renders the same definition;
    // items per second are therefore samples per second.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * samples));
    state.counters["clip_seconds"] = static_cast<double>(samples) / rt::AudioClip::kSampleRate;
}

// A 0.3 s gunshot: three layered voices.
void BM_SynthesizeEffect(benchmark::State& state) { Synthesize(state, "Gunshot.clip.json"); }
BENCHMARK(BM_SynthesizeEffect)->Unit(benchmark::kMicrosecond);

// The map theme: 16 bars, four tracks.
void BM_SynthesizeTune(benchmark::State& state) { Synthesize(state, "MapTheme.clip.json"); }
BENCHMARK(BM_SynthesizeTune)->Unit(benchmark::kMillisecond);

}  // namespace
