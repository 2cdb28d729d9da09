#include "platform/time/FrameClock.hpp"

#include <algorithm>

namespace rt {

namespace {
// Absorbs rounding, so 1/60 s frames give a step of 0.02 s exactly every 1.2 frames.
constexpr double kEpsilon = 1e-9;
}

void FrameClock::BeginFrame(double realSeconds) {
    const double real = std::max(realSeconds, 0.0);
    ++frameCount_;
    realtime_ += real;
    unscaledDeltaTime_ = real;
    unscaledTime_ += real;
    deltaTime_ = std::min(real * timeScale_, kMaxDeltaTime);
    time_ += deltaTime_;
}

bool FrameClock::NextFixedStep() {
    if (fixedTime_ + kFixedDeltaTime > time_ + kEpsilon) return false;
    fixedTime_ += kFixedDeltaTime;
    inFixedTimeStep_ = true;
    return true;
}

void FrameClock::SetTimeScale(double scale) { timeScale_ = std::clamp(scale, 0.0, 100.0); }

}  // namespace rt
