#pragma once
// The callbacks that follow a change of state: waking, enabling, disabling and destroying.
#include <memory>
#include <vector>

namespace rt {

class Behaviour;
class Component;
class GameObject;
class Object;

class Lifecycle {
public:
    // Recomputes activeInHierarchy below each root; objects that went inactive have their sequences
    // stopped, then every behaviour on a changed object gets its Awake / OnEnable / OnDisable, in
    // execution order.
    static void RefreshActive(const std::vector<GameObject*>& roots);
    // Brings one behaviour's callbacks in line with its state.
    static void Sync(Behaviour& behaviour);
    static Component* Attach(GameObject& go, std::unique_ptr<Component> component);
    static void DestroyNow(Object& obj);

private:
    static void Recompute(GameObject& go, bool parentActive, std::vector<GameObject*>& changed);
    static bool ParentActive(const GameObject& go);
    static void DestroyObject(GameObject& go);
    static void DestroyComponent(Component& component);
    static void BeginDestroy(Behaviour& behaviour);
};

}  // namespace rt
