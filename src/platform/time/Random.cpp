/*
 * Draws every result from one shared std::mt19937, so each draw shifts what later calls return.
 * Without a Seed call the generator keeps its fixed default seed.
 */
#include "platform/time/Random.hpp"

#include <algorithm>
#include <random>

namespace rt {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator;
    return generator;
}

// Uniform in [0, span) by rejection, so every value is equally likely.
std::uint64_t Below(std::uint64_t span) {
    constexpr std::uint64_t kOutcomes = std::uint64_t{1} << 32;
    // For a span of 6 the limit is 4,294,967,292; the four draws above it are retried, as they
    // would favour 0 to 3.
    const std::uint64_t limit = kOutcomes - kOutcomes % span;
    std::uint64_t r;
    do r = Generator()();
    while (r >= limit);
    return r % span;
}

}  // namespace

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
}

float Random::value() { return static_cast<float>(Generator()() / 4294967295.0); }

float Random::Range(float min, float max) {
    const double v = Generator()() / 4294967295.0;
    const auto r = static_cast<float>(min + (static_cast<double>(max) - min) * v);
    // Narrowing to float may round past an end; ordering the bounds also allows max below min.
    return std::clamp(r, std::min(min, max), std::max(min, max));
}

glm::vec3 Random::insideUnitSphere() {
    for (;;) {
        const glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

}  // namespace rt
