/*
 * Sends the four Raycast forms through one Cast, which asks the current engine's physics scene. A
 * null hit means the caller wants only the yes or no.
 */
#include "platform/physics/Physics.hpp"

#include "platform/physics/PhysicsScene.hpp"
#include "platform/time/Engine.hpp"

namespace rt {

namespace {
bool Cast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask, RaycastHit* hit) {
    // Find does not create a scene, so casting in an engine that has none is simply a miss; hit is
    // then cleared here, as no scene does it.
    if (PhysicsScene* scene = PhysicsScene::Find(Engine::Current()))
        return scene->Raycast(origin, direction, maxDistance, layerMask, hit);
    if (hit) *hit = RaycastHit{};
    return false;
}
}  // namespace

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      RaycastHit& hit) {
    return Cast(origin, direction, maxDistance, layerMask, &hit);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask) {
    return Cast(origin, direction, maxDistance, layerMask, nullptr);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) {
    return Cast(ray.origin, ray.direction, maxDistance, layerMask, &hit);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    return Cast(ray.origin, ray.direction, maxDistance, layerMask, nullptr);
}

}  // namespace rt
