#pragma once
// Runs the engine's timers and per-frame streams, once a frame from the tween/stream hook, and
// ends the subscriptions whose objects are gone. One per engine: StreamLoop::Of(engine).
#include "platform/reactive/SubscriptionState.hpp"
#include "platform/reactive/TimeBase.hpp"
#include "platform/time/Engine.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace rt {

class StreamLoop {
public:
    static constexpr FramePhase kPhase = FramePhase::Tweens;

    explicit StreamLoop(Engine& engine) : engine_(engine) {}
    StreamLoop(const StreamLoop&) = delete;
    StreamLoop& operator=(const StreamLoop&) = delete;

    static StreamLoop& Of(Engine& engine);
    static StreamLoop& Current();

    // Seconds on the current engine's clock of that kind.
    static double Now(TimeBase base);
    // True once that clock has reached the given time (within rounding of summed frame times).
    static bool Reached(double time, TimeBase base);

    // Calls onFrame once in every later frame while the subscription is active.
    void AddPerFrame(std::shared_ptr<SubscriptionState> state, std::function<void()> onFrame);
    // Calls onTick each time another period has passed since now, in the frame that reaches it
    // (several in one frame after a long one). Without repeat the subscription ends after the
    // first tick. A period of 0 or less ticks once a frame.
    void AddTicker(std::shared_ptr<SubscriptionState> state, double period, TimeBase base, bool repeat,
                   std::function<void()> onTick);
    // Disposes the subscription once an object it was added to is gone, so its handlers are freed.
    void Track(std::weak_ptr<SubscriptionState> state);

    void RunFrame();

private:
    struct Job {
        std::shared_ptr<SubscriptionState> state;
        std::function<void()> run;
        std::uint64_t addedInFrame;
    };

    void DisposeOrphans();

    Engine& engine_;
    // A deque keeps a running job in place while it adds others.
    std::deque<Job> jobs_;
    std::vector<std::weak_ptr<SubscriptionState>> tracked_;
};

}  // namespace rt
