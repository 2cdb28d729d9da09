#include "platform/physics/PhysicsWorld.hpp"

#include <btBulletCollisionCommon.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace rt {
namespace {

btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }

btTransform ToBt(const OrientedBox& box) {
    const glm::quat& q = box.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(box.center));
}

int GroupOf(int layer) { return static_cast<int>(1u << layer); }

// A box with no rounding: Bullet's default margin would round its edges off.
std::unique_ptr<btBoxShape> MakeShape(const glm::vec3& halfExtents) {
    auto shape = std::make_unique<btBoxShape>(ToBt(halfExtents));
    shape->setMargin(0.0f);
    return shape;
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct RayHit {
    double distance = kInfinity;
    glm::dvec3 normal{0.0};
};

// Slab test in the box's own frame. A ray that starts inside (entry behind the origin) misses;
// one that starts on a face and heads in hits at distance 0.
std::optional<RayHit> IntersectBox(const btCollisionObject& object, const glm::dvec3& origin,
                                   const glm::dvec3& direction, double maxDistance) {
    const btTransform& placement = object.getWorldTransform();
    const btVector3 half = static_cast<const btBoxShape*>(object.getCollisionShape())->getHalfExtentsWithMargin();
    const btMatrix3x3& basis = placement.getBasis();
    const btVector3& center = placement.getOrigin();
    double enter = -kInfinity;
    double exit = kInfinity;
    int enterAxis = -1;
    double enterSign = 0.0;
    for (int axis = 0; axis < 3; ++axis) {
        const glm::dvec3 edge(basis[0][axis], basis[1][axis], basis[2][axis]);  // box axis in world
        const double o = glm::dot(edge, origin - glm::dvec3(center.x(), center.y(), center.z()));
        const double d = glm::dot(edge, direction);
        const double h = half[axis];
        if (d == 0.0) {
            if (std::abs(o) > h) return std::nullopt;
            continue;
        }
        double near = (-h - o) / d;
        double far = (h - o) / d;
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            enterAxis = axis;
            enterSign = d > 0.0 ? -1.0 : 1.0;
        }
        exit = std::min(exit, far);
    }
    if (enterAxis < 0 || enter > exit || enter < 0.0 || enter > maxDistance) return std::nullopt;
    const glm::dvec3 normal(basis[0][enterAxis], basis[1][enterAxis], basis[2][enterAxis]);
    return RayHit{enter, normal * enterSign};
}

// Distance at which the ray leaves the box [lo, hi], or nothing when it never meets it.
std::optional<double> ExitDistance(const glm::dvec3& origin, const glm::dvec3& direction,
                                   const btVector3& lo, const btVector3& hi) {
    double enter = 0.0;
    double exit = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0.0) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return std::nullopt;
            continue;
        }
        double near = (lo[axis] - origin[axis]) / direction[axis];
        double far = (hi[axis] - origin[axis]) / direction[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        exit = std::min(exit, far);
    }
    if (enter > exit) return std::nullopt;
    return exit;
}

struct Body {
    std::unique_ptr<btBoxShape> shape;
    btCollisionObject object;
    BoxCollider* owner = nullptr;
    std::uint64_t serial = 0;  // ties on distance go to the older body, whatever the tree order
};

class NearestBoxCallback final : public btBroadphaseRayCallback {
public:
    NearestBoxCallback(const glm::dvec3& origin, const glm::dvec3& direction, double maxDistance,
                       std::uint32_t layerMask)
        : origin_(origin), direction_(direction), maxDistance_(maxDistance), layerMask_(layerMask) {}

    void Aim(const btVector3& from, const btVector3& to) {
        btVector3 dir = to - from;
        dir.normalize();
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] = dir[axis] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f;
        }
        m_lambda_max = dir.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if ((static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & layerMask_) == 0) return true;
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto hit = IntersectBox(object, origin_, direction_, maxDistance_);
        if (!hit) return true;
        const auto* body = static_cast<const Body*>(object.getUserPointer());
        const bool nearer = hit->distance < best_.distance;
        if (nearer || (bestBody_ && hit->distance == best_.distance && body->serial < bestBody_->serial)) {
            best_ = *hit;
            bestBody_ = body;
            bestId_ = static_cast<PhysicsWorld::BodyId>(object.getUserIndex());
        }
        return true;
    }

    std::optional<PhysicsWorld::Hit> Result() const {
        if (!bestBody_) return std::nullopt;
        PhysicsWorld::Hit hit;
        hit.distance = static_cast<float>(best_.distance);
        hit.point = glm::vec3(origin_ + direction_ * best_.distance);
        hit.normal = glm::vec3(best_.normal);
        hit.body = bestId_;
        hit.owner = bestBody_->owner;
        return hit;
    }

private:
    glm::dvec3 origin_;
    glm::dvec3 direction_;
    double maxDistance_;
    std::uint32_t layerMask_;
    RayHit best_;
    const Body* bestBody_ = nullptr;
    PhysicsWorld::BodyId bestId_ = 0;
};

}  // namespace

struct PhysicsWorld::Impl {
    // Never stepped, so no pairs are ever wanted: the null cache and deferred collide keep the
    // tree from looking for them on every move.
    btNullPairCache pairs;
    btDbvtBroadphase broadphase{&pairs};
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    std::vector<std::unique_ptr<Body>> bodies;  // indexed by BodyId; null slots are free
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};  // after bodies: it goes first
    std::vector<BodyId> freeIds;
    std::uint64_t nextSerial = 0;
    int count = 0;
    int builtWith = 0;  // bodies when the tree was last built from the top
    int added = 0;      // since then
    int moved = 0;      // since the last settle

    Impl() { broadphase.m_deferedcollide = true; }

    // Contact pools are for stepping worlds; ours never makes a contact.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 1;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 1;
        return info;
    }

    Body& At(BodyId id) { return *bodies.at(id); }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld::BodyId PhysicsWorld::Add(const OrientedBox& box, int layer, BoxCollider* owner) {
    BodyId id;
    if (impl_->freeIds.empty()) {
        id = static_cast<BodyId>(impl_->bodies.size());
        impl_->bodies.emplace_back();
    } else {
        id = impl_->freeIds.back();
        impl_->freeIds.pop_back();
    }
    auto body = std::make_unique<Body>();
    body->shape = MakeShape(box.halfExtents);
    body->owner = owner;
    body->serial = impl_->nextSerial++;
    body->object.setCollisionShape(body->shape.get());
    body->object.setWorldTransform(ToBt(box));
    body->object.setUserPointer(body.get());
    body->object.setUserIndex(static_cast<int>(id));
    impl_->world.addCollisionObject(&body->object, GroupOf(layer), btBroadphaseProxy::AllFilter);
    impl_->bodies[id] = std::move(body);
    ++impl_->count;
    ++impl_->added;
    return id;
}

void PhysicsWorld::Place(BodyId id, const OrientedBox& box) {
    Body& body = impl_->At(id);
    if (body.shape->getHalfExtentsWithMargin() != ToBt(box.halfExtents)) {
        body.shape = MakeShape(box.halfExtents);
        body.object.setCollisionShape(body.shape.get());
    }
    body.object.setWorldTransform(ToBt(box));
    impl_->world.updateSingleAabb(&body.object);
    ++impl_->moved;
}

void PhysicsWorld::SetLayer(BodyId id, int layer) {
    impl_->At(id).object.getBroadphaseHandle()->m_collisionFilterGroup = GroupOf(layer);
}

void PhysicsWorld::Remove(BodyId id) {
    impl_->world.removeCollisionObject(&impl_->At(id).object);
    impl_->bodies[id].reset();
    impl_->freeIds.push_back(id);
    --impl_->count;
}

int PhysicsWorld::bodyCount() const { return impl_->count; }

void PhysicsWorld::Settle() {
    constexpr int kSmallestRebuild = 32;
    if (impl_->added >= std::max(kSmallestRebuild, impl_->builtWith)) {
        impl_->broadphase.optimize();
        impl_->builtWith = impl_->count;
        impl_->added = 0;
    } else if (impl_->moved > 0) {
        // Bodies are never stepped, so all stay in the broadphase's set of moving ones.
        constexpr int kMovesPerPass = 8;
        impl_->broadphase.m_sets[0].optimizeIncremental(1 + impl_->moved / kMovesPerPass);
    }
    impl_->moved = 0;
}

std::optional<PhysicsWorld::Hit> PhysicsWorld::Cast(const glm::vec3& origin, const glm::vec3& direction,
                                                    float maxDistance, std::uint32_t layerMask) {
    if (impl_->count == 0 || !(maxDistance >= 0.0f)) return std::nullopt;
    const glm::dvec3 from(origin);
    const glm::dvec3 dir(direction);
    // The tree wants a finite segment: an endless ray stops where it leaves every box's bounds.
    // The tree's own test is strict at the far end, so its segment runs a unit past the reach.
    btVector3 lo, hi;
    impl_->broadphase.getBroadphaseAabb(lo, hi);
    const auto leaves = ExitDistance(from, dir, lo, hi);
    if (!leaves) return std::nullopt;
    const double length = std::min(static_cast<double>(maxDistance), *leaves) + 1.0;
    NearestBoxCallback callback(from, dir, maxDistance, layerMask);
    const btVector3 rayFrom = ToBt(origin);
    const btVector3 rayTo = ToBt(glm::vec3(from + dir * length));
    callback.Aim(rayFrom, rayTo);
    impl_->broadphase.rayTest(rayFrom, rayTo, callback);
    return callback.Result();
}

}  // namespace rt
