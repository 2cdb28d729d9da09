#pragma once
// What a ray cast reports. Units keep one record and reuse it for every probe, so a miss clears
// it: a probe that finds nothing must not leave the previous probe's hit behind.
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec3.hpp>

namespace rt {

class GameObject;
class Transform;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Ref<BoxCollider> collider;

    // The collider's; null after a miss or once the collider is gone.
    Transform* transform() const;
    GameObject* gameObject() const;
};

}  // namespace rt
