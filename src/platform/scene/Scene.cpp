/*
 * Gives access to a scene's objects through its root list: Visit descends from each root and
 * passes a stop straight up, while GetRootGameObjects copies pointers.
 */
#include "platform/scene/Scene.hpp"

#include "platform/scene/GameObject.hpp"

namespace rt {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    // A copy, so the caller may reorder or detach roots while looping over it.
    std::vector<GameObject*> roots;
    roots.reserve(static_cast<std::size_t>(roots_.size()));
    for (GameObject* root : roots_) roots.push_back(root);
    return roots;
}

bool Scene::Visit(const std::function<bool(GameObject&)>& visitor, bool includeInactive) const {
    for (GameObject* root : roots_)
        if (!root->VisitHierarchy(visitor, includeInactive)) return false;
    return true;
}

}  // namespace rt
