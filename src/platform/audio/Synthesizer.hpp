#pragma once
// Turns clip definitions into sound. Output depends only on the definition (noise included), so
// a clip is the same on every machine and every run.
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/SoundDefinition.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace rt {

class Synthesizer {
public:
    // Mixed samples from -1 to 1 (before the clip's conversion to 16 bits).
    static std::vector<float> RenderEffect(const EffectDefinition& effect);
    // Exactly one loop: whatever rings past the loop's end is folded onto its start, so the last
    // sample runs into the first as smoothly as any two neighbours inside the loop.
    static std::vector<float> RenderMusic(const MusicDefinition& music);

    // The clip's 16-bit samples.
    static std::vector<std::int16_t> RenderPcm(const ClipDefinition& definition);
    static ClipPtr Render(const ClipDefinition& definition, std::string name);
    // Reads a "*.clip.json" file; the clip is named after the file ("Jump.clip.json" is "Jump").
    static ClipPtr RenderFile(const std::filesystem::path& file);
};

}  // namespace rt
