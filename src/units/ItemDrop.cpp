/*
 * Finds the floor with one downward ray and limits each step of a fall to it.
 */
#include "units/ItemDrop.hpp"

#include "core/Info.hpp"
#include "platform/physics/Physics.hpp"

#include <algorithm>

std::optional<float> ItemDrop::FloorBelow(const glm::vec3& pos, rt::RaycastHit& hit) {
    const glm::vec3 origin = pos + glm::vec3(0.0f, kLandBand, 0.0f);
    if (!rt::Physics::Raycast(origin, {0.0f, -1.0f, 0.0f}, kReach + kLandBand, Info::CollType_Bg(), hit)) return std::nullopt;
    return hit.point.y;
}

// From 0.3 with a fall of 0.5 over a floor at 0, the result is 0.
float ItemDrop::Fall(float y, float fall, const std::optional<float>& floor) {
    return floor ? std::max(y - fall, *floor) : y - fall;
}
