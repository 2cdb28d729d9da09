/*
 * Lays tweens, pauses and callbacks out as steps with fixed start times, then plays them by
 * seeking each inner tween to its own local time. Building is only possible until the sequence
 * begins. After that TweenCore drives it through Render, Rewind and End, and an inner tween that
 * reports a lost target makes Render or Rewind fail, which ends the whole sequence without its
 * OnComplete.
 */
#include "platform/tween/SequenceTween.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace rt {

// With A of 1 s appended, B of 2 s joined and C appended, A and B start at 0, end_ becomes 2, and
// C starts at 2.
void SequenceTween::Append(const std::shared_ptr<TweenCore>& tween) {
    if (!Accepts(tween)) return;
    lastStart_ = end_;
    Insert(end_, tween);
}

void SequenceTween::Join(const std::shared_ptr<TweenCore>& tween) {
    if (Accepts(tween)) Insert(lastStart_, tween);
}

void SequenceTween::AppendInterval(double seconds) {
    if (begun()) {
        spdlog::warn("Tween sequence: a pause added after it began to play is ignored");
        return;
    }
    // A tween joined after a pause starts together with the pause, not after it.
    lastStart_ = end_;
    end_ += std::max(seconds, 0.0);
}

void SequenceTween::AppendCallback(std::function<void()> callback) {
    if (begun()) {
        spdlog::warn("Tween sequence: a callback added after it began to play is ignored");
        return;
    }
    lastStart_ = end_;
    // Zero length leaves end_ alone, so the next appended piece starts at the same time as the
    // callback.
    steps_.push_back({end_, 0.0, nullptr, std::move(callback)});
}

bool SequenceTween::Accepts(const std::shared_ptr<TweenCore>& tween) const {
    const char* refusal = nullptr;
    // The null test must come first, since the later ones dereference the tween.
    if (!tween || !tween->playing())
        refusal = "a tween that has ended";
    else if (tween.get() == this)
        refusal = "itself";
    else if (begun())
        refusal = "a tween added after it began to play";
    else if (tween->begun())
        refusal = "a tween that is already playing";
    else if (tween->nested())
        refusal = "a tween that is in another sequence";
    if (refusal) spdlog::warn("Tween sequence: {} cannot join", refusal);
    return refusal == nullptr;
}

void SequenceTween::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (tween->endless()) {
        spdlog::warn("Tween sequence: an endless tween plays one loop inside a sequence");
        tween->PlayOnce();
    }
    tween->MarkNested();
    // The length is fixed here, so duration or loop changes made to the tween afterwards do not
    // move the steps behind it.
    const double length = tween->TotalDuration();
    steps_.push_back({at, length, tween, nullptr});
    end_ = std::max(end_, at + length);
}

bool SequenceTween::Render(double from, double to) {
    if (to >= from) {
        // playing() is checked before each step because a callback may kill this sequence.
        for (size_t i = 0; i < steps_.size() && playing(); ++i)
            if (!PlayForward(steps_[i], from, to)) return false;
    } else {
        for (size_t i = steps_.size(); i-- > 0 && playing();)
            if (!PlayBackward(steps_[i], from, to)) return false;
    }
    return true;
}

bool SequenceTween::PlayForward(const Step& step, double from, double to) {
    // Touched by the move from `from` to `to`; a step that ended at `from` was finished before.
    const double end = step.start + step.length;
    // A callback at 0 fires on the first move, where `from` is -1, but not on the next one, where
    // its end is no longer past `from`.
    if (step.start > to || end <= from) return true;
    if (step.callback) {
        step.callback();
        return true;
    }
    TweenCore& tween = *step.tween;
    if (!tween.playing()) return true;
    // A large frame may pass the end: for a step at 1 s lasting 0.5 s, a move to 2 s seeks to 0.5,
    // not 1.
    if (!tween.SeekTo(std::min(to - step.start, step.length))) return false;
    tween.FireUpdate();
    // Only the callback is fired; the tween is not marked ended, so a later loop can seek it
    // again.
    if (to >= end && tween.playing()) tween.FireComplete();
    return true;
}

bool SequenceTween::PlayBackward(const Step& step, double from, double to) {
    if (!step.tween || !step.tween->begun() || !step.tween->playing()) return true;
    // Skips steps that lie wholly before `to` or had not started by `from`.
    if (step.start + step.length < to || step.start >= from) return true;
    if (!step.tween->SeekTo(std::max(to - step.start, 0.0))) return false;
    step.tween->FireUpdate();
    return true;
}

bool SequenceTween::Rewind() {
    // Last to first, so that when several tweens change the same value, the earliest one's start
    // is what remains.
    for (size_t i = steps_.size(); i-- > 0;) {
        const Step& step = steps_[i];
        if (step.tween && step.tween->begun() && step.tween->playing() && !step.tween->SeekTo(0.0)) return false;
    }
    return true;
}

// Inner tweens are killed without completing, so ending the sequence calls none of their
// OnComplete callbacks.
void SequenceTween::End() {
    TweenCore::End();
    for (const Step& step : steps_)
        if (step.tween) step.tween->Kill(false);
}

}  // namespace rt
