#pragma once
// One engine's colliders and the Bullet world they stand in. The engine's physics-sync hook owns
// it, so it lives exactly as long as its engine.
//
// Colliders move by their transforms and have public fields, so nothing tells the scene when
// they change. Before every query it compares each enlisted collider with what its body was
// built from (transform change counter, centre, size, layer, area flag) and rebuilds what
// differs: a box moved this frame is hit at its new place by the very next cast.
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/RaycastHit.hpp"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace rt {

class BoxCollider;
class Engine;
class GameObject;
class Transform;

class PhysicsScene : public std::enable_shared_from_this<PhysicsScene> {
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

    // Brings every body in line with its collider.
    void Sync();
    // Syncs, then casts; direction need not be unit length. A miss clears hit.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                 RaycastHit* hit);

private:
    struct Entry {
        BoxCollider* collider;
        Transform* transform;
        GameObject* object;
        std::optional<PhysicsWorld::BodyId> body;
        // What the body was built from.
        std::uint64_t version = 0;
        glm::vec3 center{0.0f};
        glm::vec3 size{0.0f};
        int layer = 0;
    };

    void SyncEntry(Entry& entry);
    static OrientedBox Measure(Entry& entry);

    const Engine* engine_;
    PhysicsWorld world_;
    std::vector<Entry> entries_;
};

}  // namespace rt
