/*
 * Writes Size into the camera's fixedAspect on every frame where Size differs from CurrentSize,
 * using the object's own camera if none is set.
 */
#include "world/CameraSize.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/render/Camera.hpp"

void CameraSize::Awake() {
    if (!Cam) Cam = GetComponent<rt::Camera>();
}

void CameraSize::Update() {
    if (Cam && Size != CurrentSize) Cam->fixedAspect = Size;
}

void CameraSize::Describe(rt::TypeDescription<CameraSize>& t) {
    t.Field("Cam", &CameraSize::Cam).Field("Size", &CameraSize::Size).Field("CurrentSize", &CameraSize::CurrentSize);
}
