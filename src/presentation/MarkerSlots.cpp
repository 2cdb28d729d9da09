/*
 * Builds one pool marker from a template.
 */
#include "presentation/MarkerSlots.hpp"

#include "core/Info.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/scene/Transform.hpp"

#include <glm/gtc/quaternion.hpp>

rt::GameObject* MarkerSlots::Make(const rt::Prefab& prefab, rt::Transform& parent) {
    rt::GameObject* go = rt::Instantiate(prefab, parent.position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &parent);
    if (!go) return nullptr;
    Info::TransformLocalReset(go->transform());
    // Being switched off is what marks a slot as free, so a new marker can be found by
    // FirstInactiveOrNone at once.
    go->SetActive(false);
    return go;
}
