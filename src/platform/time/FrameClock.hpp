#pragma once
// The engine's clocks: frame and fixed-step time, the time scale and the frame counter.
#include <cstdint>

namespace rt {

class FrameClock {
public:
    // The largest step of game time in one frame, so a hitch or a high time scale costs at most
    // this many fixed steps' worth (16); real time never loses any of its time.
    static constexpr double kMaxDeltaTime = 1.0 / 3.0;
    static constexpr double kFixedDeltaTime = 0.02;

    // Advances by one frame of the given real duration; the scaled delta is capped.
    void BeginFrame(double realSeconds);
    // True while another fixed step fits in the game time accumulated so far; consumes it.
    bool NextFixedStep();
    void EndFixedStep() { inFixedTimeStep_ = false; }

    double deltaTime() const { return inFixedTimeStep_ ? kFixedDeltaTime : deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double fixedDeltaTime() const { return kFixedDeltaTime; }
    double timeScale() const { return timeScale_; }
    void SetTimeScale(double scale);
    // Game time; inside a fixed step, the time of that step.
    double time() const { return inFixedTimeStep_ ? fixedTime_ : time_; }
    double frameTime() const { return time_; }
    double fixedTime() const { return fixedTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return realtime_; }
    std::uint64_t frameCount() const { return frameCount_; }
    bool inFixedTimeStep() const { return inFixedTimeStep_; }

private:
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double timeScale_ = 1.0;
    double time_ = 0.0;
    double fixedTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double realtime_ = 0.0;
    std::uint64_t frameCount_ = 0;
    bool inFixedTimeStep_ = false;
};

}  // namespace rt
