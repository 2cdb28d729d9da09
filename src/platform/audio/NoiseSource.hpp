#pragma once
// The synthesizer's own noise. It never touches the game's random generator, so a clip sounds
// the same on every run and synthesizing one never shifts the game's rolls.
#include <cstdint>

namespace rt {

class NoiseSource {
public:
    // A clip's seed and a stream number (one per voice or note) give independent sequences.
    NoiseSource(std::uint32_t seed, std::uint64_t stream);

    // Uniform in [-1, 1).
    float Next();

private:
    std::uint64_t state_;
};

}  // namespace rt
