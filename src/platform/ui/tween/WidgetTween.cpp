/*
 * Advances a factor between 0 and 1 each frame and turns it into the value that a subclass's Apply
 * shows. The raw factor goes through Ease first, and the eased result is then the time looked up
 * in the curve. Tick does nothing until OnEnable or Play sets the playing flag, and Finish clears
 * it.
 */
#include "platform/ui/tween/WidgetTween.hpp"

#include "platform/ui/UiSystem.hpp"

#include <glm/ext/scalar_constants.hpp>

#include <algorithm>
#include <cmath>

namespace rt::ui {

namespace {

// Four parabolas that meet at 1, each later one dipping less: to 0.75, 0.9375 and 0.984375. At t =
// 1 the last gives 0.015625 + 0.984375 = 1.
float BounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    auto arc = [](float u, float top) { return n * u * u + top; };
    if (t < 1.0f / d) return arc(t, 0.0f);
    if (t < 2.0f / d) return arc(t - 1.5f / d, 0.75f);
    if (t < 2.5f / d) return arc(t - 2.25f / d, 0.9375f);
    return arc(t - 2.625f / d, 0.984375f);
}

}  // namespace

void WidgetTween::Describe(TypeDescription<WidgetTween>& t) {
    t.Field("duration", &WidgetTween::duration)
        .Field("delay", &WidgetTween::delay)
        .Field("style", &WidgetTween::style)
        .Field("ease", &WidgetTween::ease)
        .Field("curve", &WidgetTween::curve)
        .Field("ignoreTimeScale", &WidgetTween::ignoreTimeScale)
        .Field("playOnEnable", &WidgetTween::playOnEnable)
        .Field("onFinished", &WidgetTween::onFinished);
}

float WidgetTween::Ease(TweenEase ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case TweenEase::EaseIn: return t * t;
        case TweenEase::EaseOut: return 1.0f - (1.0f - t) * (1.0f - t);
        case TweenEase::EaseInOut: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case TweenEase::BounceIn: return 1.0f - BounceOut(1.0f - t);
        case TweenEase::BounceOut: return BounceOut(t);
        case TweenEase::Linear: break;
    }
    return t;
}

// Keys must be in ascending time. With (0, 0), (0.5, 1.2), (1, 1), t = 0.25 gives 0.6; outside the
// keys the nearest end value holds.
float WidgetTween::SampleCurve(const std::vector<glm::vec2>& keys, float t) {
    if (keys.empty()) return t;
    if (t <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const glm::vec2 a = keys[i - 1], b = keys[i];
        if (t <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x) : b.y;
    }
    return keys.back().y;
}

float WidgetTween::value() const { return SampleCurve(curve, Ease(ease, factor_)); }

void WidgetTween::Play(bool forward) {
    direction_ = forward ? 1.0f : -1.0f;
    playing_ = true;
}

void WidgetTween::ResetToBeginning() {
    factor_ = direction_ > 0.0f ? 0.0f : 1.0f;
    delayLeft_ = delay;
    Apply(value());
}

void WidgetTween::OnEnable() {
    if (UiSystem* ui = UiSystem::Current()) ui->Track(this);
    if (!playOnEnable) return;
    // The direction comes first, because ResetToBeginning picks the starting end from it.
    direction_ = 1.0f;
    ResetToBeginning();
    playing_ = true;
}

void WidgetTween::OnDisable() {
    if (UiSystem* ui = UiSystem::Current()) ui->Untrack(this);
}

void WidgetTween::Tick(float scaled, float unscaled) {
    if (!playing_) return;
    float dt = ignoreTimeScale ? unscaled : scaled;
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return;
        // Time left over after the delay goes into the animation: 0.1 s left and a 0.25 s frame
        // advance it by 0.15 s.
        dt = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    // Without a duration one tick crosses the whole range, which also avoids dividing by zero.
    factor_ += duration > 0.0f ? direction_ * dt / duration : direction_;
    switch (style) {
        case TweenStyle::Once:
            if (factor_ >= 1.0f || factor_ <= 0.0f) return Finish();
            break;
        // Keeps the overshoot in both directions: 1.25 becomes 0.25, and -0.25 becomes 0.75.
        case TweenStyle::Loop: factor_ -= std::floor(factor_); break;
        case TweenStyle::PingPong:
            if (factor_ > 1.0f) {
                factor_ = 2.0f - factor_;
                direction_ = -1.0f;
            } else if (factor_ < 0.0f) {
                factor_ = -factor_;
                direction_ = 1.0f;
            }
            // A step longer than the range can still land outside after reflecting: 2.5 becomes
            // -0.5, then 0.
            factor_ = std::clamp(factor_, 0.0f, 1.0f);
            break;
    }
    Apply(value());
}

void WidgetTween::Finish() {
    factor_ = std::clamp(factor_, 0.0f, 1.0f);
    // Cleared before the handlers run, so a handler can call Play and the tween keeps going.
    playing_ = false;
    Apply(value());
    UiHandler::InvokeAll(onFinished, gameObject());
}

}  // namespace rt::ui
