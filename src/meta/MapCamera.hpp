#pragma once
// The map's draggable camera as the map screen drives it: glide to a marker, stop gliding, and
// lock or free dragging (while a cut-scene plays or a hint asks for a tap).
#include "platform/scene/Behaviour.hpp"

#include <glm/vec3.hpp>

class MapCamera : public rt::Behaviour {
public:
    virtual void OnCameraMove(const glm::vec3& target) = 0;
    virtual void StopCameraMove() = 0;
    virtual void SetMoveLock(bool state) = 0;
    virtual bool MoveLocked() const = 0;
};
