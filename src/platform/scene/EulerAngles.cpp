/*
 * Turns Euler angles in degrees into a quaternion and reads them back from its rotation matrix.
 */
#include "platform/scene/EulerAngles.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    // fmod keeps the sign, so -30 becomes 330 here. A tiny negative can round up to exactly 360,
    // which the return turns into 0.
    if (d < 0.0f) d += 360.0f;
    return d >= 360.0f ? 0.0f : d;
}
}  // namespace

glm::quat QuatFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Inverse of QuatFromEuler: rotation matrix R = Ry * Rx * Rz.
glm::vec3 EulerFromQuat(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));  // m[column][row]
    // Rounding can push the value just past 1, where asin gives NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90, y and z turn about the same axis; z is set to 0 and y carries the
        // whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    const glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    return {Wrap360(d.x), Wrap360(d.y), Wrap360(d.z)};
}

}  // namespace rt
