#pragma once
// Runs timed sequences: starts them, parks them on their waits and resumes them in the right phase.
#include "platform/time/Co.hpp"
#include "platform/time/CoHandle.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

class Behaviour;
class FrameClock;

namespace detail {
struct Sequence;
}

class SequenceScheduler {
public:
    explicit SequenceScheduler(const FrameClock& clock);
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    CoHandle Start(Behaviour& owner, Co co);
    void Stop(const CoHandle& handle);
    void StopAll(Behaviour& owner);
    void StopEverything();

    // Frame phases: next-frame, game-time and real-time waits (and waits on other sequences).
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();
    void ResumeFixedStepWaits();

    int runningCount() const;

    // Called by the awaiters.
    void Suspend(detail::Sequence& seq, std::coroutine_handle<> leaf, detail::WaitKind kind, double seconds);
    void SuspendOn(detail::Sequence& seq, std::coroutine_handle<> leaf, std::weak_ptr<detail::Sequence> target);

private:
    void Resume(const std::shared_ptr<detail::Sequence>& seq);
    void End(detail::Sequence& seq);
    void RequestStop(detail::Sequence& seq);
    bool IsDue(const detail::Sequence& seq) const;
    template <class Due>
    void ResumeWhere(Due due);
    void Compact();

    const FrameClock& clock_;
    std::vector<std::shared_ptr<detail::Sequence>> sequences_;
    std::uint64_t fixedPasses_ = 0;
    std::uint64_t endPasses_ = 0;
    int passDepth_ = 0;
    bool endedDuringPass_ = false;
    bool needsCompact_ = false;
};

}  // namespace rt
