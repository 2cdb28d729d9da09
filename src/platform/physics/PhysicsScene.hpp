#pragma once
// One engine's colliders and the Bullet world they stand in. The engine's physics-sync hook owns
// it, so it lives exactly as long as its engine.
//
// Only colliders that changed are brought up to date before a query: the scene watches the
// objects of its colliders (placement, reparenting and layer changes) and hears of their own
// field changes, and keeps those colliders on a dirty list. A box moved this frame is hit at its
// new place by the very next cast; a still stage costs nothing to keep.
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "platform/scene/HierarchyList.hpp"
#include "platform/scene/ObjectWatcher.hpp"

#include <glm/vec3.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace rt {

class BoxCollider;
class Engine;
class GameObject;

class PhysicsScene final : public std::enable_shared_from_this<PhysicsScene>, private ObjectWatcher {
public:
    // The engine's scene, made on first use.
    static std::shared_ptr<PhysicsScene> Of(Engine& engine);
    // Null while the engine has none (no collider was ever enabled in it).
    static PhysicsScene* Find(const Engine& engine);

    explicit PhysicsScene(const Engine& engine);
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    void Enlist(BoxCollider& collider);
    void Delist(BoxCollider& collider);
    // The collider's body is rebuilt before the next query.
    void MarkDirty(BoxCollider& collider);
    // The enlisted colliders (enabled, on active objects), in hierarchy order: the stage is
    // drawn from them.
    const std::vector<BoxCollider*>& colliders();

    // Brings the bodies of the changed colliders in line with them.
    void Sync();
    // Syncs, then casts; direction need not be unit length. A miss clears hit.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                 RaycastHit* hit);

private:
    struct Entry {
        BoxCollider* collider;
        GameObject* object;
        std::optional<PhysicsWorld::BodyId> body;
        int layer = 0;  // the body's
        std::size_t dirtyAt = kClean;  // its place on the dirty list
    };
    static constexpr std::size_t kClean = static_cast<std::size_t>(-1);

    void ObjectChanged(GameObject& object) override;
    void Queue(Entry& entry);
    void SyncEntry(Entry& entry);
    // Whether another collider of the object is enlisted here.
    bool Watches(const GameObject& object, const BoxCollider* besides) const;

    const Engine* engine_;
    PhysicsWorld world_;
    std::vector<Entry> entries_;
    std::vector<BoxCollider*> dirty_;  // a collider that left leaves a null
    HierarchyList<BoxCollider> ordered_;
};

}  // namespace rt
