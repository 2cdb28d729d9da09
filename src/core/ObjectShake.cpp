/*
 * Turns a preset or a given amplitude and length into a running shake, then moves the transform to
 * a random offset on each step until the time is used up. The overloads that take a transform end
 * in the one without it, which alone fills the shake's state. Rest is local position zero, so the
 * shaken transform's real place must come from its parent.
 */
#include "core/ObjectShake.hpp"

#include "platform/scene/Transform.hpp"
#include "platform/time/Random.hpp"
#include "platform/time/Time.hpp"

#include <algorithm>

namespace {

struct Strength {
    float value;
    float time;
};

Strength World(EnumList::CAMERASHAKE power) {
    switch (power) {
    case EnumList::CAMERASHAKE::weak: return {0.01f, 0.3f};
    case EnumList::CAMERASHAKE::middle: return {0.03f, 0.3f};
    case EnumList::CAMERASHAKE::strong: return {0.06f, 0.5f};
    case EnumList::CAMERASHAKE::verystrong: return {0.1f, 0.1f};
    }
    return {0.0f, 0.0f};
}

Strength Screen(EnumList::CAMERASHAKE power) {
    switch (power) {
    case EnumList::CAMERASHAKE::weak: return {2.0f, 0.3f};
    case EnumList::CAMERASHAKE::middle: return {5.0f, 0.3f};
    case EnumList::CAMERASHAKE::strong: return {10.0f, 0.5f};
    case EnumList::CAMERASHAKE::verystrong: return {20.0f, 1.0f};
    }
    return {0.0f, 0.0f};
}

}  // namespace

void ObjectShake::OnCameraShake(EnumList::CAMERASHAKE power, bool reStart, rt::Transform* tm) {
    const Strength s = World(power);
    OnCameraShake(s.value, s.time, reStart, tm);
}

void ObjectShake::OnCameraShake_UI(EnumList::CAMERASHAKE power, bool reStart, rt::Transform* tm) {
    const Strength s = Screen(power);
    OnCameraShake(s.value, s.time, reStart, tm);
}

void ObjectShake::OnCameraShake(float value, float time, bool reStart, rt::Transform* tm) {
    // A dropped request must not take the running shake's transform away from it, and a restart
    // on another transform leaves the old one at rest.
    if (bCameraShake && !reStart) return;
    if (bCameraShake && tm_Shake && tm_Shake.get() != tm) tm_Shake->SetLocalPosition(glm::vec3(0.0f));
    tm_Shake = tm;
    OnCameraShake(value, time, reStart);
}

// Leaves tm_Shake as it was, so the shake moves the transform named by an earlier request; with
// none set, the time still runs down but nothing moves.
void ObjectShake::OnCameraShake(float value, float time, bool reStart) {
    if (bCameraShake && !reStart) return;
    bCameraShake = true;
    fCameraShakeValue = value;
    fCameraShakeEndTime = time;
    fCameraShakeCurrentTime = time;
}

void ObjectShake::run_CameraShake() {
    if (!bCameraShake) return;
    // Real time: a shake runs at full speed in slow motion and in a pause.
    fCameraShakeCurrentTime -= rt::Time::unscaledDeltaTime();
    if (fCameraShakeCurrentTime < 0.0f) {
        bCameraShake = false;
        if (tm_Shake) tm_Shake->SetLocalPosition(glm::vec3(0.0f));
        return;
    }
    // Share of the length already used. With a length of 0.5 and 0.2 left it is 0.6, so a strength
    // of 0.06 gives a jolt of at most 0.024. A length of zero counts as fully used, which avoids a
    // division by zero and gives no offset.
    const float t = fCameraShakeEndTime > 0.0f
                        ? std::clamp(1.0f - fCameraShakeCurrentTime / fCameraShakeEndTime, 0.0f, 1.0f)
                        : 1.0f;
    if (tm_Shake) tm_Shake->SetLocalPosition(rt::Random::insideUnitSphere() * (fCameraShakeValue * (1.0f - t)));
}
