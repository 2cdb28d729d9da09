#pragma once
// Holds a camera to the picture shape the stage is laid out for.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

namespace rt {
class Camera;
template <class T>
class TypeDescription;
}  // namespace rt

class CameraSize : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<CameraSize>& t);

    rt::Ref<rt::Camera> Cam;   // the camera on this object unless set
    float Size = 16.0f / 9.0f;  // wanted width over height
    float CurrentSize = 0.0f;   // authored

protected:
    void Awake() override;
    void Update() override;
};
