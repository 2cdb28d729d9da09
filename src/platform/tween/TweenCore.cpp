/*
 * Turns elapsed time into a pass number and a time within that pass, and has the subclass render
 * it. Advance drives a top-level tween and SeekTo a nested one; both go through Locate and
 * FinishPassesBefore, so skipped pass ends are still rendered. A false result means a target is
 * gone, and Advance and Kill then end the tween without OnComplete.
 */
#include "platform/tween/TweenCore.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// Frame times are sums of many small deltas; this ends a 1 s tween at 1/60 s frames on frame 60.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void TweenCore::SetLoops(int loops, LoopType type) {
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
}

void TweenCore::SetTarget(Object* target) {
    // Remembered separately, because an empty target_ alone could not tell a destroyed target from
    // one never set.
    hasTarget_ = target != nullptr;
    target_ = Ref<Object>(target);
}

double TweenCore::TotalDuration() const { return endless() ? LoopDuration() : LoopDuration() * loops_; }

float TweenCore::Eased(double time) const {
    const double d = LoopDuration();
    // A pass of no length counts as finished, which also avoids dividing by zero.
    return Evaluate(ease_, d > 0.0 ? static_cast<float>(time / d) : 1.0f);
}

void TweenCore::Advance(double dt) {
    if (done_) return;
    // The first call adds no time, so the start point is rendered before the tween moves.
    if (begun_) elapsed_ += dt;
    const bool finite = !endless();
    if (finite && elapsed_ + kTimeEpsilon >= TotalDuration()) elapsed_ = TotalDuration();
    if (!SeekTo(elapsed_)) {
        End();  // its target is gone
        return;
    }
    // Rendering a sequence runs callbacks, which may have killed this tween.
    if (done_) return;
    FireUpdate();
    if (!done_ && finite && elapsed_ >= TotalDuration()) Complete();
}

void TweenCore::Kill(bool complete) {
    if (done_) return;
    if (complete && JumpToEnd() && !done_) {
        Complete();
        return;
    }
    End();
}

TweenCore::Point TweenCore::Locate(double t) const {
    const double d = LoopDuration();
    const int last = endless() ? 0 : loops_ - 1;
    if (d <= 0.0) return {last, 0.0};
    // The very end belongs to the last pass; dividing would give the start of a pass that does not
    // exist.
    if (!endless() && t >= d * loops_) return {last, d};
    const int loop = static_cast<int>(std::floor(t / d));
    return {loop, std::clamp(t - loop * d, 0.0, d)};
}

bool TweenCore::SeekTo(double t) {
    if (!TargetAlive()) return false;
    if (!begun_) {
        begun_ = true;
        if (!Begin()) return false;
    }
    const Point point = Locate(std::max(t, 0.0));
    if (point.loop < loop_) loop_ = point.loop;  // sent back by a sequence playing backwards
    if (!FinishPassesBefore(point.loop)) return false;
    // With 1 s Yoyo passes, t = 1.25 is 0.25 into pass 1, which runs backwards, so the content
    // goes to 0.75.
    const double to = ForwardPass(point.loop) ? point.time : LoopDuration() - point.time;
    if (!Render(content_, to)) return false;
    content_ = to;
    return true;
}

bool TweenCore::FinishPassesBefore(int loop) {
    while (loop_ < loop && !done_) {
        if (!Render(content_, PassEnd(loop_))) return false;
        content_ = PassEnd(loop_);
        ++loop_;
        if (loopType_ == LoopType::Restart) {
            if (!Rewind()) return false;
            // Below 0 marks the new pass as unplayed, so that a sequence's callbacks at time 0
            // fire again.
            content_ = -1.0;
        }
    }
    return true;
}

bool TweenCore::JumpToEnd() {
    if (!endless()) return SeekTo(TotalDuration());
    return SeekTo(elapsed_) && Render(content_, PassEnd(loop_));
}

void TweenCore::Complete() {
    // Ended before the callback, which therefore sees playing() as false and cannot complete the
    // tween twice.
    End();
    FireComplete();
}

// Copies: a callback may replace itself.
void TweenCore::FireUpdate() const {
    if (auto fn = onUpdate_) fn();
}

void TweenCore::FireComplete() const {
    if (auto fn = onComplete_) fn();
}

}  // namespace rt
