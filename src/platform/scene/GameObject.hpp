#pragma once
// An object in a scene: name, tag, layer, active flag, a transform and a list of components.
#include "platform/scene/Component.hpp"
#include "platform/scene/Object.hpp"
#include "platform/scene/Ref.hpp"
#include "platform/scene/Transform.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace rt {

class Engine;
class ObjectWatcher;
class Scene;

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new object at the root of the active scene, active.
    static GameObject* Create(std::string name = "New Game Object");
    // A new root object in the given scene. Created inactive, it can be filled and parented before
    // SetActive(true) wakes it, so Awake and OnEnable see its fields.
    static GameObject* Create(std::string name, Scene& scene, bool active);

    // First active object with that name, over the loaded scenes; null when none.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);  // 0..31; anything else is refused with an error

    // The one watcher told of placement and layer changes, or null.
    ObjectWatcher* watcher() const { return watcher_; }
    void SetWatcher(ObjectWatcher* watcher) { watcher_ = watcher; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Deactivates then activates in one call: disable then enable callbacks run, sequences stop.
    void Restart();

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    // The engine's hierarchy version when this object or one of its parents last moved while
    // active (0 when never): lists kept in hierarchy order re-place what moved since they were read.
    std::uint64_t movedAt() const { return movedAt_; }
    Engine& engine() const { return *engine_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AddComponent(std::move(component));
        return raw;
    }
    // For factories that build components by type name. Wakes it at once when the object is active.
    Component* AddComponent(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // First component that casts to T, so a base class finds a subclass.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // Self first, then depth-first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(
            [&found](GameObject& go) { return (found = go.GetComponent<T>()) == nullptr; },
            includeInactive);
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitHierarchy(
            [&found](GameObject& go) {
                for (T* t : go.GetComponents<T>()) found.push_back(t);
                return true;
            },
            includeInactive);
        return found;
    }
    // Self first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go; go = go->parentObject())
            if (includeInactive || go->activeInHierarchy())
                if (T* t = go->GetComponent<T>()) return t;
        return nullptr;
    }

    // Depth-first from this object, self first; inactive subtrees are skipped unless asked.
    // Stop by returning false; returns false when stopped.
    bool VisitHierarchy(const std::function<bool(GameObject&)>& visitor, bool includeInactive) const;

private:
    friend class Lifecycle;
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend class HierarchyOrder;
    friend class SiblingList;

    GameObject(std::string name, Engine& engine, Scene& scene, bool active);
    const GameObject* parentObject() const;
    void SetSceneRecursive(Scene* scene);
    void MarkMoved(std::uint64_t version);
    // Takes this object out of its parent's children or its scene's roots.
    std::unique_ptr<GameObject> DetachFromOwner();

    Engine* engine_;
    Scene* scene_;
    Transform* transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    ObjectWatcher* watcher_ = nullptr;
    std::size_t slot_ = 0;  // in its parent's children or its scene's roots
    std::uint64_t movedAt_ = 0;
    bool activeSelf_;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
};

// Components of type T on active objects over the loaded scenes (a behaviour's enabled flag does
// not matter).
namespace detail {
bool VisitLoadedObjects(const std::function<bool(GameObject&)>& visitor);
}

template <class T>
T* FindObjectOfType() {
    T* found = nullptr;
    detail::VisitLoadedObjects([&found](GameObject& go) { return (found = go.GetComponent<T>()) == nullptr; });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> found;
    detail::VisitLoadedObjects([&found](GameObject& go) {
        for (T* t : go.GetComponents<T>()) found.push_back(t);
        return true;
    });
    return found;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

// Switches an object on or off through a reference that may be empty (a designer-set object left
// unset, or one already destroyed): then nothing happens.
inline void SetActive(GameObject* go, bool state) {
    if (go) go->SetActive(state);
}
inline void SetActive(const Ref<GameObject>& go, bool state) { SetActive(go.get(), state); }

}  // namespace rt
