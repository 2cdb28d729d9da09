/*
 * Switches its object off, or destroys it, either on waking or when its clock reaches HideTime.
 */
#include "presentation/Hide.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Time.hpp"

void Hide::Awake() {
    if (bStart || bPhone) gameObject()->SetActive(false);
}

void Hide::Update() {
    if (!bTime) return;
    currentTime += bRealTime ? rt::Time::unscaledDeltaTime() : rt::Time::deltaTime();
    // Pulling the clock back lengthens the showing: with HideTime 5, a currentTime set to -2 gives
    // 7 seconds.
    if (currentTime < HideTime) return;
    currentTime = 0.0f;
    // Only the timed end can destroy; the one in Awake just switches off.
    if (bDestroy)
        rt::Destroy(gameObject());
    else
        gameObject()->SetActive(false);
}

void Hide::Describe(rt::TypeDescription<Hide>& t) {
    t.Field("HideTime", &Hide::HideTime)
        .Field("bStart", &Hide::bStart)
        .Field("bTime", &Hide::bTime)
        .Field("bRealTime", &Hide::bRealTime)
        .Field("bDestroy", &Hide::bDestroy)
        .Field("bPhone", &Hide::bPhone);
}
