#pragma once
// The one seedable generator behind all game randomness. Results depend only on the seed.
#include <cstdint>

#include <glm/vec3.hpp>

namespace rt {

class Random {
public:
    static void Seed(std::uint32_t seed);
    // [min, max); min when max <= min.
    static int Range(int min, int max);
    // [min, max], both ends included.
    static float Range(float min, float max);
    // [0, 1], both ends included.
    static float value();
    // A point inside the sphere of radius 1.
    static glm::vec3 insideUnitSphere();
};

}  // namespace rt
