#pragma once
// Boxes in Bullet's dynamic bounding-volume trees, one tree per layer, queried by rays. Nothing is
// ever stepped. A cast walks the trees of its layers nearest bounds first and stops opening bounds
// beyond the best hit; the hit itself is computed exactly against the oriented box, because
// Bullet's convex ray cast is off by up to a centimetre near rotated edges.
#include "platform/physics/OrientedBox.hpp"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>

namespace rt {

class BoxCollider;

class PhysicsWorld {
public:
    using BodyId = std::uint32_t;

    struct Hit {
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};
        float distance = 0.0f;
        BodyId body = 0;
        BoxCollider* owner = nullptr;
    };

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // owner is the collider the body stands for; bare boxes pass null.
    BodyId Add(const OrientedBox& box, int layer, BoxCollider* owner = nullptr);
    void Place(BodyId body, const OrientedBox& box);
    void SetLayer(BodyId body, int layer);
    void Remove(BodyId body);
    int bodyCount() const;

    // Tidies the tree after a batch of changes. A tree that has grown to twice what it held when
    // it was last built (a scene that just loaded) is built again from the top; otherwise, when
    // bodies moved, the tree re-places a few of its leaves, so it stays balanced while units walk.
    void Settle();

    // Nearest box on a layer in layerMask that the ray enters within maxDistance (which may be
    // infinite). direction must be unit length. A box holding the origin is passed through: a
    // probe never sees the box it starts in. Equal distances go to the body added first.
    std::optional<Hit> Cast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                            std::uint32_t layerMask);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt
