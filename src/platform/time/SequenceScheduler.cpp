/*
 * Keeps the list of timed sequences and resumes each one when its wait is over. Start runs a
 * sequence to its first wait; Suspend and SuspendOn record where to continue and what for, and the
 * three resume passes test those records. Ending a sequence frees its coroutine frames at once but
 * leaves its record in the list. Compact removes ended records only outside a pass, so indexes
 * stay valid while callbacks start or stop sequences.
 */
#include "platform/time/SequenceScheduler.hpp"

#include "platform/ScopedCount.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/FrameClock.hpp"
#include "platform/time/Sequence.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace rt {

namespace {
// Frame times are sums of many small deltas; this keeps a 0.5 s wait at 1/60 s frames to 30 frames.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

using detail::Sequence;
using detail::WaitKind;

SequenceScheduler::SequenceScheduler(const FrameClock& clock) : clock_(clock) {}

SequenceScheduler::~SequenceScheduler() { StopEverything(); }

CoHandle SequenceScheduler::Start(Behaviour& owner, Co co) {
    // An empty or finished Co gives an empty handle.
    if (co.done()) return {};
    if (!owner.gameObject()->activeInHierarchy() || owner.destroying_) {
        spdlog::warn("StartCoroutine refused: '{}' is inactive", owner.name());
        return {};
    }
    auto seq = std::make_shared<Sequence>();
    seq->scheduler = this;
    seq->owner = &owner;
    seq->ownerLife = owner.liveness();
    seq->root = std::move(co);
    seq->root.handle_.promise().sequence = seq.get();
    seq->leaf = seq->root.handle_;
    // Listed and counted before the first run, because the sequence may end during it and End
    // lowers the owner's count.
    sequences_.push_back(seq);
    ++owner.runningSequences_;
    Resume(seq);
    return CoHandle(seq);
}

void SequenceScheduler::Stop(const CoHandle& handle) {
    if (auto seq = handle.sequence_.lock()) RequestStop(*seq);
}

void SequenceScheduler::StopAll(Behaviour& owner) {
    if (owner.runningSequences_ == 0) return;
    // Ending a sequence destroys its locals, whose destructors may start or stop others. The loop
    // therefore uses an index and holds a shared pointer to the current record.
    for (size_t i = 0; i < sequences_.size(); ++i) {
        auto seq = sequences_[i];
        if (seq->owner == &owner && !seq->ended) RequestStop(*seq);
    }
}

void SequenceScheduler::StopEverything() {
    for (size_t i = 0; i < sequences_.size(); ++i) {
        auto seq = sequences_[i];
        RequestStop(*seq);
    }
}

void SequenceScheduler::RequestStop(Sequence& seq) {
    if (seq.ended) return;
    // A coroutine may only be destroyed while suspended, so a running one is just flagged and
    // Resume ends it once control returns.
    if (seq.executing)
        seq.stopRequested = true;  // it ends when it next suspends
    else
        End(seq);
}

void SequenceScheduler::End(Sequence& seq) {
    if (seq.ended) return;
    // Set before the frames are destroyed, so a Stop call from one of their destructors returns
    // early.
    seq.ended = true;
    seq.wait = WaitKind::None;
    seq.leaf = {};
    // The owner may already be gone; its liveness record is asked before the pointer is used.
    if (seq.ownerLife->alive) --seq.owner->runningSequences_;
    needsCompact_ = true;
    if (passDepth_ > 0) endedDuringPass_ = true;
    // Moved to a local, so the record is already up to date and empty when the frames' destructors
    // run at the closing brace.
    Co frames = std::move(seq.root);  // destroys every nested frame with it
}

void SequenceScheduler::Resume(const std::shared_ptr<Sequence>& seq) {
    // Cleared before resuming, since the sequence sets its next wait while it runs.
    seq->wait = WaitKind::None;
    seq->executing = true;
    seq->leaf.resume();
    seq->executing = false;
    if (seq->finished || seq->failed || seq->stopRequested) End(*seq);
}

void SequenceScheduler::Suspend(Sequence& seq, std::coroutine_handle<> leaf, WaitKind kind, double seconds) {
    seq.leaf = leaf;
    seq.wait = kind;
    switch (kind) {
        // Uses frameTime(), which a fixed step does not change: a 0.5 s wait begun in a frame at
        // 2.0 s is due at 2.5 s.
        case WaitKind::GameTime: seq.deadline = clock_.frameTime() + seconds; break;
        case WaitKind::RealTime: seq.deadline = clock_.realtimeSinceStartup() + seconds; break;
        default: break;
    }
    // The mark is the counter of the pass that will end the wait, so IsDue and the passes can tell
    // an earlier wait from one just begun.
    switch (kind) {
        case WaitKind::EndOfFrame: seq.mark = endPasses_; break;
        case WaitKind::FixedStep: seq.mark = fixedPasses_; break;
        default: seq.mark = clock_.frameCount(); break;
    }
}

void SequenceScheduler::SuspendOn(Sequence& seq, std::coroutine_handle<> leaf, std::weak_ptr<Sequence> target) {
    seq.leaf = leaf;
    seq.wait = WaitKind::OtherSequence;
    seq.target = std::move(target);
}

bool SequenceScheduler::IsDue(const Sequence& seq) const {
    // A timed wait lasts at least until the next frame, even for 0 seconds. This also stops the
    // repeated rounds of ResumeFrameWaits from resuming one frame wait twice.
    const bool nextFrame = clock_.frameCount() > seq.mark;
    switch (seq.wait) {
        case WaitKind::Frame: return nextFrame;
        case WaitKind::GameTime: return nextFrame && clock_.frameTime() + kTimeEpsilon >= seq.deadline;
        case WaitKind::RealTime: return nextFrame && clock_.realtimeSinceStartup() + kTimeEpsilon >= seq.deadline;
        case WaitKind::OtherSequence: {
            auto target = seq.target.lock();
            // A target that is gone counts as ended. No new frame is needed, so the waiter can
            // continue in the frame its target ends.
            return !target || target->ended;
        }
        // End-of-frame and fixed-step waits are left to their own passes.
        default: return false;
    }
}

template <class Due>
void SequenceScheduler::ResumeWhere(Due due) {
    ScopedCount depth(passDepth_);
    // Taken once, so sequences started during this round are not visited in it.
    const size_t count = sequences_.size();
    for (size_t i = 0; i < count; ++i) {
        auto seq = sequences_[i];
        if (!seq->ended && !seq->executing && due(*seq)) Resume(seq);
    }
}

void SequenceScheduler::ResumeFrameWaits() {
    // A sequence that ends here releases the ones waiting for it in this same phase.
    do {
        // If A waits for B and B comes later in the list, B ends in the first round and A resumes
        // in the second.
        endedDuringPass_ = false;
        ResumeWhere([this](const Sequence& seq) { return IsDue(seq); });
    } while (endedDuringPass_);
    Compact();
}

void SequenceScheduler::ResumeEndOfFrameWaits() {
    // Raised before the test: a wait marked 4 is due in pass 5, while one begun during pass 5 is
    // marked 5 and waits for pass 6.
    ++endPasses_;
    ResumeWhere([this](const Sequence& seq) { return seq.wait == WaitKind::EndOfFrame && seq.mark < endPasses_; });
}

void SequenceScheduler::ResumeFixedStepWaits() {
    ++fixedPasses_;
    ResumeWhere([this](const Sequence& seq) { return seq.wait == WaitKind::FixedStep && seq.mark < fixedPasses_; });
}

int SequenceScheduler::runningCount() const {
    return static_cast<int>(
        std::count_if(sequences_.begin(), sequences_.end(), [](const auto& seq) { return !seq->ended; }));
}

void SequenceScheduler::Compact() {
    // Erasing inside a pass would shift the records under ResumeWhere's index.
    if (!needsCompact_ || passDepth_ > 0) return;
    std::erase_if(sequences_, [](const auto& seq) { return seq->ended && !seq->executing; });
    needsCompact_ = false;
}

}  // namespace rt
