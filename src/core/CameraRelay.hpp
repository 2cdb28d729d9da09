#pragma once
// The stage camera as the rest of the game asks for it. Every request does nothing (or answers
// 0 / false) while there is no stage camera. The relay lives with the camera
// (world/StageCameraRelay).
#include "core/EnumList.hpp"

#include <glm/vec3.hpp>

class CameraRelay {
public:
    virtual ~CameraRelay() = default;

    // The camera takes up the stage at the hero's start.
    virtual void Init(const glm::vec3& position) = 0;
    // The hero went `moved` along x (signed) on that floor.
    virtual void CameraUpdate(int floor, float moved) = 0;
    virtual void CameraAttach() = 0;
    virtual void CameraMoveStop() = 0;
    virtual bool isCameraMoveStop() const = 0;
    virtual void SetCameraPos(const glm::vec3& pos) = 0;
    virtual void OnCameraShake(EnumList::CAMERASHAKE power, bool reStart) = 0;
    virtual void OnCameraShake(float value, float time, bool reStart) = 0;
    virtual float GetCamaraPosX() const = 0;
};
