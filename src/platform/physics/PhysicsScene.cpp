/*
 * Keeps the physics world in step with the enlisted box colliders and casts rays against it.
 * Changes only put a collider on the dirty list; Sync, run from the engine's PhysicsSync hook and
 * by Raycast, then adds, places or removes bodies in one go. A collider's slot_ finds its entry
 * and the entry's dirtyAt finds its place in dirty_, so code that moves or removes either must
 * keep these indices right.
 */
#include "platform/physics/PhysicsScene.hpp"

#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace rt {

namespace {
// Which engine has which scene. The entries do not own their scenes; a scene removes its entry
// when it goes with its engine.
std::vector<std::pair<const Engine*, std::weak_ptr<PhysicsScene>>>& Registry() {
    static std::vector<std::pair<const Engine*, std::weak_ptr<PhysicsScene>>> registry;
    return registry;
}
}  // namespace

std::shared_ptr<PhysicsScene> PhysicsScene::Of(Engine& engine) {
    for (const auto& [owner, weak] : Registry())
        if (owner == &engine)
            if (auto scene = weak.lock()) return scene;
    auto scene = std::make_shared<PhysicsScene>(engine);
    Registry().emplace_back(&engine, scene);
    // The hook's copy of the pointer keeps the scene alive; the registry and the colliders hold
    // weak ones.
    engine.AddHook(FramePhase::PhysicsSync, [scene] { scene->Sync(); });
    return scene;
}

PhysicsScene* PhysicsScene::Find(const Engine& engine) {
    for (const auto& [owner, weak] : Registry())
        if (owner == &engine) return weak.lock().get();  // the engine's hook keeps it alive
    return nullptr;
}

PhysicsScene::PhysicsScene(const Engine& engine) : engine_(&engine), ordered_(engine) {}

PhysicsScene::~PhysicsScene() {
    for (Entry& entry : entries_) {
        entry.collider->slot_ = -1;
        if (entry.object->watcher() == this) entry.object->SetWatcher(nullptr);
    }
    std::erase_if(Registry(), [this](const auto& item) { return item.first == engine_; });
}

void PhysicsScene::Enlist(BoxCollider& collider) {
    if (collider.slot_ >= 0) return;
    collider.slot_ = static_cast<int>(entries_.size());
    // weak_from_this gives an empty pointer unless a shared_ptr owns the scene, so a scene must be
    // made the way Of does it.
    collider.scene_ = weak_from_this();
    entries_.push_back({&collider, collider.gameObject(), std::nullopt});
    Queue(entries_.back());
    ordered_.Add(collider);
    collider.gameObject()->SetWatcher(this);
}

void PhysicsScene::Delist(BoxCollider& collider) {
    const int slot = collider.slot_;
    if (slot < 0) return;
    Entry& entry = entries_[slot];
    if (entry.body) world_.Remove(*entry.body);
    // Blanked, not erased: erasing would shift the later items and leave their entries' dirtyAt
    // wrong. Sync skips the null.
    if (entry.dirtyAt != kClean) dirty_[entry.dirtyAt] = nullptr;
    ordered_.Remove(collider);
    if (!Watches(*entry.object, &collider)) entry.object->SetWatcher(nullptr);
    // The last entry fills the gap: with four entries, taking out slot 1 moves slot 3 there, and
    // its collider's slot_ becomes 1. The dirty list holds colliders, not slots, so it needs no
    // change.
    if (slot != static_cast<int>(entries_.size()) - 1) {
        entry = std::move(entries_.back());
        entry.collider->slot_ = slot;
    }
    entries_.pop_back();
    collider.slot_ = -1;
    collider.scene_.reset();
}

const std::vector<BoxCollider*>& PhysicsScene::colliders() { return ordered_.items(); }

void PhysicsScene::MarkDirty(BoxCollider& collider) {
    if (collider.slot_ < 0) return;
    Entry& entry = entries_[collider.slot_];
    // One place in the list is enough however often a collider changes, since Sync reads its state
    // only when it runs.
    if (entry.dirtyAt == kClean) Queue(entry);
}

void PhysicsScene::Queue(Entry& entry) {
    entry.dirtyAt = dirty_.size();
    dirty_.push_back(entry.collider);
}

void PhysicsScene::ObjectChanged(GameObject& object) {
    for (const auto& component : object.components())
        if (auto* collider = dynamic_cast<BoxCollider*>(component.get())) MarkDirty(*collider);
}

bool PhysicsScene::Watches(const GameObject& object, const BoxCollider* besides) const {
    for (const auto& component : object.components())
        if (auto* collider = dynamic_cast<const BoxCollider*>(component.get()); collider && collider != besides)
            if (collider->slot_ >= 0) return true;
    return false;
}

void PhysicsScene::Sync() {
    if (dirty_.empty()) return;
    for (BoxCollider* collider : dirty_)
        if (collider) SyncEntry(entries_[collider->slot_]);
    dirty_.clear();
    world_.Settle();
}

void PhysicsScene::SyncEntry(Entry& entry) {
    entry.dirtyAt = kClean;
    const BoxCollider& collider = *entry.collider;
    // An area has no body, so rays cannot find it, but it stays enlisted. Turning isTrigger off
    // later gets it a new body below.
    if (collider.isTrigger()) {
        if (entry.body) world_.Remove(*entry.body);
        entry.body.reset();
        return;
    }
    // Measuring reads the world placement, so the next move is reported again.
    const OrientedBox box = collider.worldBox();
    if (!entry.body) {
        entry.layer = entry.object->layer();
        entry.body = world_.Add(box, entry.layer, entry.collider);
        return;
    }
    world_.Place(*entry.body, box);
    if (entry.object->layer() != entry.layer) {
        entry.layer = entry.object->layer();
        world_.SetLayer(*entry.body, entry.layer);
    }
}

bool PhysicsScene::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                           RaycastHit* hit) {
    if (hit) *hit = RaycastHit{};
    const float length = glm::length(direction);
    // Written as a negation so that a NaN length is refused along with zero.
    if (!(length > 0.0f) || !std::isfinite(length)) return false;
    Sync();
    // The direction is scaled to length 1, so (0, 0, 5) becomes (0, 0, 1) and the reach does not
    // depend on how long the caller's vector was.
    const auto found = world_.Cast(origin, direction / length, maxDistance, static_cast<std::uint32_t>(layerMask));
    if (!found) return false;
    if (hit) *hit = RaycastHit{found->point, found->normal, found->distance, Ref<BoxCollider>(found->owner)};
    return true;
}

}  // namespace rt
