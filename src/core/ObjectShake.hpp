#pragma once
// A shake of one transform, owned by whatever shakes (a screen, a HUD counter), which steps it
// every frame. It fades out over its length in real time, a new jolt every frame, and leaves the
// transform back at rest. A request while a shake runs is dropped unless it restarts.
#include "core/EnumList.hpp"
#include "platform/scene/Ref.hpp"

namespace rt {
class Transform;
}

class ObjectShake {
public:
    bool bCameraShake = false;              // shaking
    float fCameraShakeValue = 0.0f;         // start amplitude
    float fCameraShakeEndTime = 0.0f;       // length
    float fCameraShakeCurrentTime = 0.0f;   // time left
    rt::Ref<rt::Transform> tm_Shake;        // the transform moved

    // Presets in world units, for objects of the stage.
    void OnCameraShake(EnumList::CAMERASHAKE power, bool reStart, rt::Transform* tm);
    // Presets in screen units, for interface widgets.
    void OnCameraShake_UI(EnumList::CAMERASHAKE power, bool reStart, rt::Transform* tm);
    void OnCameraShake(float value, float time, bool reStart);
    void OnCameraShake(float value, float time, bool reStart, rt::Transform* tm);
    // Only when none runs.
    void OnCameraShake(float value, float time) { OnCameraShake(value, time, false); }
    void run_CameraShake();
};
