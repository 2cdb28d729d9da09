#pragma once
// A box placed in the world: what a collider becomes once its transform is applied.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace rt {

struct OrientedBox {
    glm::vec3 center{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 halfExtents{0.5f};
};

}  // namespace rt
