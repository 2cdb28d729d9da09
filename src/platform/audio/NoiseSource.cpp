#include "platform/audio/NoiseSource.hpp"

namespace rt {

namespace {

// splitmix64: every state, zero included, gives a well-mixed output.
std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

NoiseSource::NoiseSource(std::uint32_t seed, std::uint64_t stream)
    : state_((static_cast<std::uint64_t>(seed) << 32) ^ (stream * 0xD1B54A32D192ED03ull)) {}

float NoiseSource::Next() {
    // The top 24 bits fit a float exactly.
    const auto bits = static_cast<std::uint32_t>(SplitMix(state_) >> 40);
    return static_cast<float>(bits) * (2.0f / 16777216.0f) - 1.0f;
}

}  // namespace rt
