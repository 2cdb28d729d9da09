#pragma once
// Ray casts against the current engine's colliders, in full 3D: along x and y on the stage, along
// +z into the screen, and from a camera through a screen point.
#include "platform/physics/Ray.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "platform/scene/LayerMask.hpp"

#include <glm/vec3.hpp>

#include <limits>

namespace rt {

class Physics {
public:
    static constexpr int kDefaultRaycastLayers = LayerMask::kDefaultRaycastLayers;
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest enabled, non-area collider on a layer in layerMask (a literal bitmask) that the
    // ray enters within maxDistance. A collider holding the origin is not hit: the next one along
    // the ray is. On a miss hit is cleared.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                        RaycastHit& hit);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers);
};

}  // namespace rt
