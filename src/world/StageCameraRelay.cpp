/*
 * Passes each camera call on to the manager's stage camera. The camera is looked up anew on every
 * call, so one that is set or replaced later is picked up without telling the relay. With no
 * camera set, commands do nothing and the queries answer with a neutral value.
 */
#include "world/StageCameraRelay.hpp"

#include "core/Manager.hpp"
#include "platform/scene/Transform.hpp"
#include "world/ZS_Camera.hpp"

ZS_Camera* StageCameraRelay::Stage() const { return manager_.sc_Camera.get(); }

void StageCameraRelay::Init(const glm::vec3& position) {
    if (ZS_Camera* camera = Stage()) camera->Init(position);
}

void StageCameraRelay::CameraUpdate(int floor, float moved) {
    if (ZS_Camera* camera = Stage()) camera->CameraUpdate(floor, moved);
}

void StageCameraRelay::CameraAttach() {
    if (ZS_Camera* camera = Stage()) camera->OnAttach(1.0f);
}

void StageCameraRelay::CameraMoveStop() {
    if (ZS_Camera* camera = Stage()) camera->CameraMoveStop();
}

// False also when there is no camera.
bool StageCameraRelay::isCameraMoveStop() const { return Stage() && Stage()->isCameraMoveStop(); }

void StageCameraRelay::SetCameraPos(const glm::vec3& pos) {
    if (ZS_Camera* camera = Stage()) camera->SetCameraPos(pos);
}

void StageCameraRelay::OnCameraShake(EnumList::CAMERASHAKE power, bool reStart) {
    if (ZS_Camera* camera = Stage()) camera->OnCameraShake(power, reStart);
}

void StageCameraRelay::OnCameraShake(float value, float time, bool reStart) {
    if (ZS_Camera* camera = Stage()) camera->OnCameraShake(value, time, reStart);
}

// The 0 for a missing camera looks the same as a camera standing at x = 0.
float StageCameraRelay::GetCamaraPosX() const { return Stage() ? Stage()->transform()->position().x : 0.0f; }
