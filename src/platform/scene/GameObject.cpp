/*
 * Builds objects and walks their hierarchy. An object is owned by its parent's child list or,
 * without a parent, by its scene's roots, and DetachFromOwner takes it out of whichever holds it.
 * Lookups visit the active objects of the active scene, then of the persistent one. Waking,
 * disabling and attaching components are left to Lifecycle.
 */
#include "platform/scene/GameObject.hpp"

#include "platform/scene/Lifecycle.hpp"
#include "platform/scene/ObjectWatcher.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Engine.hpp"

#include <spdlog/spdlog.h>

namespace rt {

GameObject::GameObject(std::string name, Engine& engine, Scene& scene, bool active)
    : Object(std::move(name)), engine_(&engine), scene_(&scene), activeSelf_(active) {
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    // The transform does not go through Lifecycle::Attach, so its back pointer is set by hand. It
    // is put in first, which is why popping from the back destroys it last.
    transform_->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first, then components in reverse order, the transform last.
    transform_->children_.Clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name) {
    return Create(std::move(name), Engine::Current().activeScene(), true);
}

GameObject* GameObject::Create(std::string name, Scene& scene, bool active) {
    std::unique_ptr<GameObject> go(new GameObject(std::move(name), Engine::Current(), scene, active));
    GameObject* raw = go.get();
    scene.roots_.Append(std::move(go));
    // activeInHierarchy_ starts false, even for an object created active; the refresh comes once
    // the object is among its scene's roots.
    Lifecycle::RefreshActive({raw});
    return raw;
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    detail::VisitLoadedObjects([&](GameObject& go) {
        if (go.name() == name) found = &go;
        // Returning false ends the walk, so the first match is kept.
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    detail::VisitLoadedObjects([&](GameObject& go) {
        if (go.CompareTag(tag)) found = &go;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    detail::VisitLoadedObjects([&](GameObject& go) {
        if (go.CompareTag(tag)) found.push_back(&go);
        return true;
    });
    return found;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        spdlog::error("'{}': layer {} is outside 0..31", name(), layer);
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    if (watcher_) watcher_->ObjectChanged(*this);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Lifecycle::RefreshActive({this});
}

void GameObject::Restart() {
    // On an object that is already inactive this does nothing, and the next call simply switches
    // it on.
    SetActive(false);
    SetActive(true);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    return Lifecycle::Attach(*this, std::move(component));
}

bool GameObject::VisitHierarchy(const std::function<bool(GameObject&)>& visitor, bool includeInactive) const {
    // An inactive object hides its whole subtree but returns true, so the walk goes on with its
    // siblings.
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visitor(const_cast<GameObject&>(*this))) return false;
    for (GameObject* child : transform_->children_)
        if (!child->VisitHierarchy(visitor, includeInactive)) return false;
    return true;
}

const GameObject* GameObject::parentObject() const {
    return transform_->parent_ ? transform_->parent_->gameObject() : nullptr;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (GameObject* child : transform_->children_) child->SetSceneRecursive(scene);
}

// The whole subtree is stamped because its places in hierarchy order move along with this object.
// HierarchyList compares the stamp with the version of its last read: 8 against 7 means the item
// is taken out and placed again.
void GameObject::MarkMoved(std::uint64_t version) {
    movedAt_ = version;
    for (GameObject* child : transform_->children_) child->MarkMoved(version);
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    return (transform_->parent_ ? transform_->parent_->children_ : scene_->roots_).Take(*this);
}

namespace detail {
bool VisitLoadedObjects(const std::function<bool(GameObject&)>& visitor) {
    Engine& engine = Engine::Current();
    // Once the visitor stops in the active scene, the persistent one is not visited at all.
    return engine.activeScene().Visit(visitor, false) && engine.persistentScene().Visit(visitor, false);
}
}  // namespace detail

}  // namespace rt
