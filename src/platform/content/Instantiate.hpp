#pragma once
// Live copies of templates. The copy goes into the active scene, or under `parent`. When the
// template's root is active its Awake and OnEnable callbacks run inside the call; Start waits for
// the next Start phase. References inside the template point into the copy.
#include "platform/content/Prefab.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace rt {

class GameObject;
class Transform;

// Placed at a world position and rotation.
GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
// Keeps the template's own placement, relative to `parent` when given.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace rt
