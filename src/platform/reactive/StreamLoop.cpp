/*
 * Runs per-frame callbacks and timers from one list of jobs, each tied to a subscription state. A
 * ticker is a per-frame job that compares its clock with its next due time. RunFrame first
 * disposes tracked states that have gone inactive, then runs the jobs, then drops those whose
 * state has ended.
 */
#include "platform/reactive/StreamLoop.hpp"

#include "platform/time/EngineService.hpp"

#include <algorithm>

namespace rt {

namespace {
// Frame times are sums of many small deltas; this keeps a 1 s timer at 1/60 s frames to 60 frames.
constexpr double kTimeEpsilon = 1e-6;

double ReadClock(const FrameClock& clock, TimeBase base) {
    return base == TimeBase::Real ? clock.realtimeSinceStartup() : clock.frameTime();
}

bool HasReached(const FrameClock& clock, double time, TimeBase base) { return ReadClock(clock, base) + kTimeEpsilon >= time; }
}  // namespace

StreamLoop& StreamLoop::Of(Engine& engine) { return EngineService<StreamLoop>::Of(engine); }

StreamLoop& StreamLoop::Current() { return EngineService<StreamLoop>::Current(); }

double StreamLoop::Now(TimeBase base) { return ReadClock(Engine::Current().clock(), base); }

bool StreamLoop::Reached(double time, TimeBase base) { return HasReached(Engine::Current().clock(), time, base); }

void StreamLoop::AddPerFrame(std::shared_ptr<SubscriptionState> state, std::function<void()> onFrame) {
    jobs_.push_back({std::move(state), std::move(onFrame), engine_.clock().frameCount()});
}

void StreamLoop::AddTicker(std::shared_ptr<SubscriptionState> state, double period, TimeBase base, bool repeat,
                           std::function<void()> onTick) {
    SubscriptionState* raw = state.get();  // the job holds the state as long as it runs
    const FrameClock& clock = engine_.clock();
    auto tick = [raw, &clock, period, base, repeat, next = ReadClock(clock, base) + period,
                 onTick = std::move(onTick)]() mutable {
        // With a period of zero or less, a repeating ticker's due time would never get ahead of
        // the clock and the loop below would not end, so it ticks once a frame instead.
        if (period <= 0.0) {
            onTick();
            if (!repeat) raw->Dispose();
            return;
        }
        // Due times advance from the previous due time, not from the clock, so late frames cause
        // no drift and missed ticks are made up: with period 0.25 and next at 0.25, a frame at 0.6
        // ticks twice and leaves next at 0.75.
        while (raw->active() && HasReached(clock, next, base)) {
            onTick();
            next += period;
            if (!repeat) raw->Dispose();
        }
    };
    AddPerFrame(std::move(state), std::move(tick));
}

void StreamLoop::Track(std::weak_ptr<SubscriptionState> state) { tracked_.push_back(std::move(state)); }

void StreamLoop::RunFrame() {
    DisposeOrphans();
    const std::uint64_t frame = engine_.clock().frameCount();
    // Jobs added while these run start next frame.
    const size_t count = jobs_.size();
    for (size_t i = 0; i < count; ++i) {
        Job& job = jobs_[i];
        if (job.addedInFrame < frame && job.state->active()) job.run();
    }
    // Ended jobs are erased only after the loop, which walks the list by index.
    std::erase_if(jobs_, [](const Job& job) { return !job.state->active(); });
}

void StreamLoop::DisposeOrphans() {
    std::vector<std::shared_ptr<SubscriptionState>> orphans;
    // Expired entries are simply dropped; a state still held elsewhere but inactive is kept for
    // Dispose.
    std::erase_if(tracked_, [&orphans](const std::weak_ptr<SubscriptionState>& weak) {
        auto state = weak.lock();
        if (state && state->active()) return false;
        if (state) orphans.push_back(std::move(state));
        return true;
    });
    // Disposed after the sweep: a teardown may subscribe and track anew.
    for (const auto& state : orphans) state->Dispose();
}

}  // namespace rt
