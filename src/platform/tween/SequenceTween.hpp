#pragma once
// Tweens, pauses and callbacks on one timeline: appended ones play one after another, joined ones
// alongside the last appended. Callbacks fire as the timeline passes them going forward, in the
// order they were added; a backward (yoyo) pass moves the tweens back without callbacks.
#include "platform/tween/TweenCore.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace rt {

class SequenceTween final : public TweenCore {
public:
    SequenceTween() : TweenCore(0.0) {}

    double LoopDuration() const override { return end_; }

    // A tween joins only before it or this sequence has begun to play, and only one sequence;
    // otherwise it is refused with a warning.
    void Append(const std::shared_ptr<TweenCore>& tween);
    void Join(const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);

private:
    struct Step {
        double start;
        double length;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
    };

    bool Accepts(const std::shared_ptr<TweenCore>& tween) const;
    void Insert(double at, const std::shared_ptr<TweenCore>& tween);
    bool Render(double from, double to) override;
    bool Rewind() override;
    void End() override;
    bool PlayForward(const Step& step, double from, double to);
    static bool PlayBackward(const Step& step, double from, double to);

    std::vector<Step> steps_;
    double end_ = 0.0;        // where the timeline ends so far
    double lastStart_ = 0.0;  // where the last appended piece began, for Join
};

}  // namespace rt
