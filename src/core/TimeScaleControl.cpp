/*
 * Changes the global time scale from coroutines that wait in real time, so a scale of 0 cannot
 * stall them. Starting a sequence first stops the one held in co_TimeScale; a stepping pass
 * instead starts its own successor and stores that handle.
 */
#include "core/TimeScaleControl.hpp"

#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Time.hpp"

#include <algorithm>

void TimeScaleControl::Start(rt::Co sequence) {
    // Must precede the assignment, which overwrites the handle needed to stop the old sequence.
    OnStopTimeScale();
    co_TimeScale = host_.StartCoroutine(std::move(sequence));
}

void TimeScaleControl::OnDeleyTimeScale(float delay, float scale) { Start(IE_DeleyTimeScale(delay, scale)); }

void TimeScaleControl::OnTimeScale(float step) { Start(IE_TimeScale(step > 0.0f ? 1.0f : 0.0f, step, 0.1f)); }

void TimeScaleControl::OnStopTimeScale() {
    if (co_TimeScale) host_.StopCoroutine(co_TimeScale);
}

bool TimeScaleControl::HostActive() const { return host_.gameObject()->activeInHierarchy(); }

rt::Co TimeScaleControl::IE_DeleyTimeScale(float delay, float scale) {
    co_await rt::WaitForSecondsRealtime{delay};
    if (HostActive()) rt::Time::SetTimeScale(scale);
}

rt::Co TimeScaleControl::IE_TimeScale(float target, float step, float delay) {
    co_await rt::WaitForSecondsRealtime{delay};
    // An inactive host ends the chain: no scale is set and no further pass starts.
    if (!HostActive()) co_return;
    const float scale = rt::Time::timeScale();
    if (target >= 1.0f) {
        if (scale >= 1.0f) co_return;
        // From 0.95 a step of 0.1 lands exactly on 1, and the next pass then ends.
        rt::Time::SetTimeScale(std::min(scale + step, 1.0f));
    } else {
        if (scale <= 0.0f) co_return;
        const float next = scale + step;
        rt::Time::SetTimeScale(next <= 0.0f ? 0.0f : next);
    }
    // Each pass hands over to the next one, which becomes the current time-scale sequence.
    co_TimeScale = host_.StartCoroutine(IE_TimeScale(target, step, delay));
}
