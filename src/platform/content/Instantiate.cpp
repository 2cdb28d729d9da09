/*
 * Spawns a prefab's blueprint into a scene, then attaches, places and activates the root in that
 * order. Both public overloads go through Copy and differ only in whether they pass a placement.
 */
#include "platform/content/Instantiate.hpp"

#include "platform/content/Blueprint.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/SceneManager.hpp"

#include <optional>
#include <utility>

namespace rt {

namespace {
using Placement = std::pair<glm::vec3, glm::quat>;

GameObject* Copy(const Prefab& prefab, const std::optional<Placement>& placement, Transform* parent) {
    const Blueprint& blueprint = prefab.blueprint();
    Scene& scene = parent ? *parent->gameObject()->scene() : SceneManager::GetActiveScene();
    ContentLibrary& library = prefab.library();
    GameObject* root = blueprint.Spawn(scene, library.registry(), &library).front();
    if (parent) root->transform()->SetParent(parent, false);
    // Follows SetParent because the placement is in world space; set earlier, it would be shifted
    // by the parent.
    if (placement) {
        root->transform()->SetPosition(placement->first);
        root->transform()->SetRotation(placement->second);
    }
    // Comes last so that callbacks run by activation already see the final parent and position.
    if (blueprint.objects.front().active) root->SetActive(true);
    return root;
}
}  // namespace

GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation, Transform* parent) {
    return Copy(prefab, Placement{position, rotation}, parent);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) { return Copy(prefab, std::nullopt, parent); }

}  // namespace rt
