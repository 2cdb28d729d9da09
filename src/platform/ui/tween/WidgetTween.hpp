#pragma once
// An authored animation of one property of its own object (position, scale, alpha, colour) from
// `from` to `to`. The factor runs 0..1 over `duration` after `delay`, eased, then shaped by an
// optional curve of (time, value) keys (values may overshoot, for press and pulse animations).
// Once stops at the end (and calls onFinished), Loop starts over, PingPong turns around. With
// playOnEnable the tween starts from the beginning whenever its object is enabled, so restarting
// an object replays it. Tweens run in the frame's tween phase, on game time or on real time.
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/ui/UiHandler.hpp"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace rt::ui {

enum class TweenStyle : std::int32_t { Once = 0, Loop = 1, PingPong = 2 };
enum class TweenEase : std::int32_t { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5 };

class WidgetTween : public Behaviour {
public:
    static void Describe(TypeDescription<WidgetTween>& t);

    float duration = 1.0f;
    float delay = 0.0f;
    TweenStyle style = TweenStyle::Once;
    TweenEase ease = TweenEase::Linear;
    std::vector<glm::vec2> curve;
    bool ignoreTimeScale = false;
    bool playOnEnable = true;
    std::vector<UiHandler> onFinished;

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Plays on from the current factor in that direction.
    void Play(bool forward);
    // Back to the start of the current direction (factor 0 forward, 1 in reverse), shown at once.
    void ResetToBeginning();

    float factor() const { return factor_; }
    bool playing() const { return playing_; }
    bool forward() const { return direction_ > 0.0f; }
    // The eased and curved value at the current factor.
    float value() const;

    // One frame: `scaled` and `unscaled` seconds; the tween takes the one it runs on.
    void Tick(float scaled, float unscaled);

    static float Ease(TweenEase ease, float t);
    static float SampleCurve(const std::vector<glm::vec2>& keys, float t);

protected:
    // Shows the property at `value` (0 is `from`, 1 is `to`).
    virtual void Apply(float value) = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Finish();

    float factor_ = 0.0f;
    float direction_ = 1.0f;
    float delayLeft_ = 0.0f;
    bool playing_ = false;
};

}  // namespace rt::ui
