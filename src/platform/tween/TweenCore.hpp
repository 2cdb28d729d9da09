#pragma once
// What every tween shares: its timing (duration, loops, ease, update mode), its callbacks and the
// objects it lives with. A tween plays passes of one loop each; subclasses draw a point of a pass.
// The manager advances the tweens at the top; a sequence moves the tweens inside it.
#include "platform/scene/Ref.hpp"
#include "platform/tween/Ease.hpp"

#include <functional>

namespace rt {

enum class LoopType {
    Restart,  // every loop plays from the start
    Yoyo,     // every other loop plays backwards
};

class TweenCore {
public:
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    void SetEase(Ease ease) { ease_ = ease; }
    // loops < 0 plays for ever; 0 counts as 1.
    void SetLoops(int loops, LoopType type);
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
    bool ignoresTimeScale() const { return ignoreTimeScale_; }
    // The tween dies, silently, once this object is destroyed.
    void SetTarget(Object* target);
    void SetOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
    void SetOnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); }

    // Not yet finished, killed or dead with its target.
    bool playing() const { return !done_; }
    bool begun() const { return begun_; }
    bool nested() const { return nested_; }
    void MarkNested() { nested_ = true; }
    bool endless() const { return loops_ < 0; }
    // One pass.
    virtual double LoopDuration() const { return duration_; }
    // All passes; one pass when endless.
    double TotalDuration() const;
    // Makes an endless tween play one pass, as a tween inside a sequence must.
    void PlayOnce() { loops_ = 1; }

    // A top-level tween's frame: begins it on the first call, then moves it on by dt.
    void Advance(double dt);
    // Ends it; completing first jumps to the end (of this pass, when endless) and calls OnComplete.
    void Kill(bool complete);

    // For a sequence moving the tweens inside it: to time t of all passes. False when a target
    // is gone.
    bool SeekTo(double t);
    void FireUpdate() const;
    void FireComplete() const;

protected:
    explicit TweenCore(double duration) : duration_(duration) {}

    // Once, when the tween first plays: reads its start values. False when a target is gone.
    virtual bool Begin() { return true; }
    // Moves the content of a pass from time `from` to time `to` (0 to LoopDuration, `from` below 0
    // before the first point). False when a target is gone.
    virtual bool Render(double from, double to) = 0;
    // Back to the start, before a loop plays again from the start. False when a target is gone.
    virtual bool Rewind() { return true; }
    // Marks it ended; a sequence ends the tweens inside it too.
    virtual void End() { done_ = true; }

    // The eased fraction at a time of the pass.
    float Eased(double time) const;

private:
    bool TargetAlive() const { return !hasTarget_ || target_; }
    bool ForwardPass(int loop) const { return loopType_ == LoopType::Restart || loop % 2 == 0; }
    double PassEnd(int loop) const { return ForwardPass(loop) ? LoopDuration() : 0.0; }
    struct Point {
        int loop;
        double time;  // into that pass
    };
    Point Locate(double t) const;
    bool FinishPassesBefore(int loop);
    bool JumpToEnd();
    void Complete();

    double duration_;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    // The usual default of tween libraries.
    Ease ease_ = Ease::QuadraticOut;
    bool ignoreTimeScale_ = false;
    bool hasTarget_ = false;
    Ref<Object> target_;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;

    bool begun_ = false;
    bool done_ = false;
    bool nested_ = false;
    double elapsed_ = 0.0;
    int loop_ = 0;          // the pass being played
    double content_ = -1.0;  // the time reached in that pass
};

}  // namespace rt
