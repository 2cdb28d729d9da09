#pragma once
// Static read access to the current engine's clocks.
#include <cstdint>

namespace rt {

class Time {
public:
    // Scaled; inside a fixed step, the fixed delta.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();
    static float fixedTime();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static std::uint64_t frameCount();
    static bool inFixedTimeStep();
};

}  // namespace rt
