#include "presentation/MarkerSlots.hpp"

#include "platform/content/Instantiate.hpp"
#include "platform/scene/Transform.hpp"

#include <glm/gtc/quaternion.hpp>

rt::GameObject* MarkerSlots::Make(const rt::Prefab& prefab, rt::Transform& parent) {
    rt::GameObject* go = rt::Instantiate(prefab, parent.position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &parent);
    if (!go) return nullptr;
    rt::Transform* tm = go->transform();
    tm->SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    tm->SetLocalScale(glm::vec3(1.0f));
    go->SetActive(false);
    return go;
}
