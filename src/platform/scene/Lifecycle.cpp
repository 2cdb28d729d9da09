/*
 * Turns changes of active state and destruction into behaviour callbacks. RefreshActive first
 * settles the flags of whole subtrees, then hands each affected behaviour to Sync, which compares
 * its recorded state with the wanted one and sends what is due. Destruction uses the same path: it
 * sets destroying_, lets Sync run, calls OnDestroy on behaviours that have woken and only then
 * frees. Callbacks may destroy objects, so behaviours are held as Ref and tested again after
 * callbacks have run.
 */
#include "platform/scene/Lifecycle.hpp"

#include "platform/scene/Behaviour.hpp"
#include "platform/scene/BehaviourRunner.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Ref.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Engine.hpp"
#include "platform/time/SequenceScheduler.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace rt {

namespace {

void CollectBehaviours(const GameObject& go, std::vector<Ref<Behaviour>>& out) {
    for (const auto& c : go.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
}

void CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
    go.VisitHierarchy(
        [&out](GameObject& g) {
            out.push_back(&g);
            return true;
        },
        true);
}

}  // namespace

bool Lifecycle::ParentActive(const GameObject& go) {
    const Transform* parent = go.transform_->parent_;
    return parent ? parent->gameObject()->activeInHierarchy_ : go.scene_->awake_;
}

// A flag that stays the same ends the descent: children take only this flag from above, so nothing
// below changes because of it. Parents enter changed before their children.
void Lifecycle::Recompute(GameObject& go, bool parentActive, std::vector<GameObject*>& changed) {
    const bool now = go.activeSelf_ && !go.destroying_ && parentActive;
    if (now == go.activeInHierarchy_) return;
    go.activeInHierarchy_ = now;
    changed.push_back(&go);
    for (GameObject* child : go.transform_->children_) Recompute(*child, now, changed);
}

void Lifecycle::RefreshActive(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> changed;
    for (GameObject* root : roots) Recompute(*root, ParentActive(*root), changed);
    if (changed.empty()) return;

    std::vector<Ref<Behaviour>> touched;
    for (GameObject* go : changed) {
        const size_t first = touched.size();
        CollectBehaviours(*go, touched);
        if (!go->activeInHierarchy_)
            for (size_t i = first; i < touched.size(); ++i) go->engine_->sequences().StopAll(*touched[i]);
    }
    // Stable, so behaviours with equal order_ keep the hierarchy order in which they were
    // collected.
    std::stable_sort(touched.begin(), touched.end(),
                     [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) { return a->order_ < b->order_; });
    for (const auto& ref : touched)
        if (Behaviour* b = ref.get()) Sync(*b);
}

void Lifecycle::Sync(Behaviour& behaviour) {
    Ref<Behaviour> self(&behaviour);
    const GameObject& go = *behaviour.gameObject();
    if (!behaviour.awoken_ && go.activeInHierarchy_ && !behaviour.destroying_) {
        behaviour.awoken_ = true;
        behaviour.Awake();
        if (!self) return;
    }
    // Read after Awake, which may have switched the behaviour or its object off.
    const bool shouldBeEnabled = behaviour.awoken_ && behaviour.isActiveAndEnabled();
    if (shouldBeEnabled && !behaviour.enableSent_) {
        // Recorded before any callback, so a nested Sync from inside OnEnable sees the enable as
        // sent and does not repeat it.
        behaviour.enableSent_ = true;
        if (!behaviour.started_) go.engine_->behaviours().QueueStart(behaviour);
        go.engine_->behaviours().Join(behaviour);
        behaviour.Enlist();
        behaviour.OnEnable();
    } else if (!shouldBeEnabled && behaviour.enableSent_) {
        behaviour.enableSent_ = false;
        go.engine_->behaviours().Leave(behaviour);
        behaviour.Delist();
        behaviour.OnDisable();
    }
}

Component* Lifecycle::Attach(GameObject& go, std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = &go;
    // Owned by the list before Sync, because Awake may already look at the object's components.
    go.components_.push_back(std::move(component));
    if (auto* b = dynamic_cast<Behaviour*>(raw)) {
        go.engine_->behaviours().Register(*b);
        if (go.activeInHierarchy_) Sync(*b);
    }
    return raw;
}

void Lifecycle::DestroyNow(Object& obj) {
    if (auto* go = dynamic_cast<GameObject*>(&obj))
        DestroyObject(*go);
    else if (auto* c = dynamic_cast<Component*>(&obj))
        DestroyComponent(*c);
}

// The flag goes up first, so Sync cannot wake a behaviour on its way out; one that never woke gets
// no OnDestroy either.
void Lifecycle::BeginDestroy(Behaviour& behaviour) {
    behaviour.destroying_ = true;
    behaviour.gameObject()->engine_->sequences().StopAll(behaviour);
    Sync(behaviour);
}

void Lifecycle::DestroyObject(GameObject& go) {
    if (go.destroying_) return;
    Ref<GameObject> self(&go);
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    // Marked on the whole subtree up front, so a callback that tries to destroy one of these
    // objects returns early and the raw pointers in subtree stay valid.
    for (GameObject* g : subtree) g->destroying_ = true;

    // Disable callbacks first (the object reads as inactive from here on), then destroy callbacks.
    RefreshActive({&go});
    std::vector<Ref<Behaviour>> behaviours;
    for (GameObject* g : subtree) CollectBehaviours(*g, behaviours);
    for (const auto& ref : behaviours) {
        Behaviour* b = ref.get();
        if (!b) continue;
        BeginDestroy(*b);
        if (ref && b->awoken_) b->OnDestroy();
    }
    if (self) go.DetachFromOwner().reset();
}

void Lifecycle::DestroyComponent(Component& component) {
    if (dynamic_cast<Transform*>(&component)) {
        spdlog::error("'{}': a transform cannot be destroyed; destroy its object instead", component.name());
        return;
    }
    Ref<Component> self(&component);
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        if (b->destroying_) return;
        BeginDestroy(*b);
        if (self && b->awoken_) b->OnDestroy();
        if (!self) return;
    }
    auto& list = component.gameObject()->components_;
    // Looked up only now, since the callbacks may have changed the list.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    if (it == list.end()) return;
    // Held until the function returns, so the destructor runs when the list no longer contains the
    // component.
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
}

}  // namespace rt
