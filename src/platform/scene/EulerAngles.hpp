#pragma once
// Euler angles in degrees as transforms and content use them: a turn about z, then x, then y.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace rt {

glm::quat QuatFromEuler(const glm::vec3& degrees);
// Each angle in [0, 360).
glm::vec3 EulerFromQuat(const glm::quat& q);

}  // namespace rt
