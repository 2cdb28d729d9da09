#include "platform/physics/PhysicsWorld.hpp"

#include <btBulletCollisionCommon.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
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

struct Body {
    std::unique_ptr<btBoxShape> shape;
    btCollisionObject object;
    BoxCollider* owner = nullptr;
    std::uint64_t serial = 0;  // ties on distance go to the older body, whatever the tree order
};

// Walks a tree nearest bounds first and opens no bounds the ray enters beyond the best hit so
// far, so a probe that hits something close visits only the boxes around it. Bounds are met as
// Bullet's own ray walk meets them (a ray running along a face of them passes by), so the boxes
// considered are those Bullet would offer, less the ones that cannot be nearest.
class NearestBox {
public:
    using Stack = std::vector<std::pair<const btDbvtNode*, btScalar>>;

    NearestBox(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, std::uint32_t layerMask)
        : origin_(origin), direction_(direction), maxDistance_(maxDistance), layerMask_(layerMask), from_(ToBt(origin)) {
        for (int axis = 0; axis < 3; ++axis) {
            inverse_[axis] = direction[axis] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[axis];
            signs_[axis] = inverse_[axis] < 0.0f;
        }
    }

    void Walk(const btDbvtNode* root, Stack& stack) {
        stack.clear();
        btScalar rootEnter = 0;
        if (root && Meets(*root, rootEnter)) stack.emplace_back(root, rootEnter);
        while (!stack.empty()) {
            const auto [node, enter] = stack.back();
            stack.pop_back();
            if (!(enter < Reach())) continue;
            if (node->isleaf()) {
                Consider(*static_cast<const btBroadphaseProxy*>(node->data));
                continue;
            }
            // The nearer child goes on top, so it is opened first.
            const btDbvtNode* first = node->childs[0];
            const btDbvtNode* second = node->childs[1];
            btScalar firstEnter = 0, secondEnter = 0;
            const bool firstMet = Meets(*first, firstEnter), secondMet = Meets(*second, secondEnter);
            if (firstMet && secondMet && secondEnter < firstEnter) {
                std::swap(first, second);
                std::swap(firstEnter, secondEnter);
            }
            if (secondMet) stack.emplace_back(second, secondEnter);
            if (firstMet) stack.emplace_back(first, firstEnter);
        }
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
    // Bounds entered beyond this hold nothing nearer. Ties at the best distance are still
    // opened, and reach ends a unit late as Bullet's does, for its test is strict at the far end.
    btScalar Reach() const {
        constexpr double kTieSlack = 1e-3;
        return static_cast<btScalar>(std::min(static_cast<double>(maxDistance_) + 1.0, best_.distance + kTieSlack));
    }

    bool Meets(const btDbvtNode& node, btScalar& enter) const {
        const btVector3 bounds[2] = {node.volume.Mins(), node.volume.Maxs()};
        return btRayAabb2(from_, inverse_, signs_, bounds, enter, 0.0f, Reach());
    }

    void Consider(const btBroadphaseProxy& proxy) {
        if ((static_cast<std::uint32_t>(proxy.m_collisionFilterGroup) & layerMask_) == 0) return;
        const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
        const auto hit = IntersectBox(object, origin_, direction_, static_cast<double>(maxDistance_));
        if (!hit) return;
        const auto* body = static_cast<const Body*>(object.getUserPointer());
        const bool nearer = hit->distance < best_.distance;
        if (nearer || (bestBody_ && hit->distance == best_.distance && body->serial < bestBody_->serial)) {
            best_ = *hit;
            bestBody_ = body;
            bestId_ = static_cast<PhysicsWorld::BodyId>(object.getUserIndex());
        }
    }

    glm::dvec3 origin_;
    glm::dvec3 direction_;
    float maxDistance_;
    std::uint32_t layerMask_;
    btVector3 from_;
    btVector3 inverse_;
    unsigned signs_[3];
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
    NearestBox::Stack stack;  // kept between casts, so a cast allocates nothing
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
    NearestBox callback(origin, direction, maxDistance, layerMask);
    for (const btDbvt& tree : impl_->broadphase.m_sets) callback.Walk(tree.m_root, impl_->stack);
    return callback.Result();
}

}  // namespace rt
