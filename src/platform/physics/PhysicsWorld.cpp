#include "platform/physics/PhysicsWorld.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <LinearMath/btAabbUtil2.h>
#include <LinearMath/btTransform.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <array>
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

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct RayHit {
    double distance = kInfinity;
    glm::dvec3 normal{0.0};
};

struct Body {
    btTransform placement;
    btVector3 half;
    BoxCollider* owner = nullptr;
    std::uint64_t serial = 0;  // ties on distance go to the older body, whatever the tree order
    PhysicsWorld::BodyId id = 0;
    int layer = 0;
    btDbvtNode* leaf = nullptr;
};

// Bounds as Bullet's collision world gives them: exact for a box as it is added, and a contact
// margin off a box that moved. A ray running exactly along a face of a box's bounds passes by
// it, as Bullet's ray walk does, and the stages are authored against that.
constexpr btScalar kMovedMargin = 0.02f;

btDbvtVolume BoundsOf(const Body& body, btScalar margin) {
    btVector3 low, high;
    btTransformAabb(body.half, margin, body.placement, low, high);
    return btDbvtVolume::FromMM(low, high);
}

// Slab test in the box's own frame. A ray that starts inside (entry behind the origin) misses;
// one that starts on a face and heads in hits at distance 0.
std::optional<RayHit> IntersectBox(const Body& body, const glm::dvec3& origin, const glm::dvec3& direction,
                                   double maxDistance) {
    const btMatrix3x3& basis = body.placement.getBasis();
    const btVector3& center = body.placement.getOrigin();
    double enter = -kInfinity;
    double exit = kInfinity;
    int enterAxis = -1;
    double enterSign = 0.0;
    for (int axis = 0; axis < 3; ++axis) {
        const glm::dvec3 edge(basis[0][axis], basis[1][axis], basis[2][axis]);  // box axis in world
        const double o = glm::dot(edge, origin - glm::dvec3(center.x(), center.y(), center.z()));
        const double d = glm::dot(edge, direction);
        const double h = body.half[axis];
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

// Walks layer trees nearest bounds first and opens no bounds the ray enters beyond the best hit
// so far, so a probe that hits something close visits only the boxes around it. Each layer has
// a tree of its own, so a floor probe never opens the bounds of a crowd of units standing on the
// floor it looks for.
class NearestBox {
public:
    using Stack = std::vector<std::pair<const btDbvtNode*, btScalar>>;

    NearestBox(const glm::vec3& origin, const glm::vec3& direction, float maxDistance)
        : origin_(origin), direction_(direction), maxDistance_(maxDistance), from_(ToBt(origin)) {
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
                Consider(*static_cast<const Body*>(node->data));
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
        hit.body = bestBody_->id;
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

    void Consider(const Body& body) {
        const auto hit = IntersectBox(body, origin_, direction_, static_cast<double>(maxDistance_));
        if (!hit) return;
        const bool nearer = hit->distance < best_.distance;
        if (nearer || (bestBody_ && hit->distance == best_.distance && body.serial < bestBody_->serial)) {
            best_ = *hit;
            bestBody_ = &body;
        }
    }

    glm::dvec3 origin_;
    glm::dvec3 direction_;
    float maxDistance_;
    btVector3 from_;
    btVector3 inverse_;
    unsigned signs_[3];
    RayHit best_;
    const Body* bestBody_ = nullptr;
};

constexpr int kLayers = 32;

}  // namespace

struct PhysicsWorld::Impl {
    // One tree per layer; each tracks how it has grown and moved since it was last tidied.
    struct Layer {
        btDbvt tree;
        int builtWith = 0;  // leaves when the tree was last built from the top
        int added = 0;      // since then
        int moved = 0;      // since the last settle
    };
    std::array<Layer, kLayers> layers;
    std::vector<std::unique_ptr<Body>> bodies;  // indexed by BodyId; null slots are free
    std::vector<BodyId> freeIds;
    NearestBox::Stack stack;  // kept between casts, so a cast allocates nothing
    std::uint64_t nextSerial = 0;
    int count = 0;

    Body& At(BodyId id) { return *bodies.at(id); }

    void Insert(Body& body) {
        Layer& layer = layers.at(static_cast<std::size_t>(body.layer));
        body.leaf = layer.tree.insert(BoundsOf(body, 0.0f), &body);
        ++layer.added;
    }

    void Take(Body& body) {
        layers.at(static_cast<std::size_t>(body.layer)).tree.remove(body.leaf);
        body.leaf = nullptr;
    }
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
    body->placement = ToBt(box);
    body->half = ToBt(box.halfExtents);
    body->owner = owner;
    body->serial = impl_->nextSerial++;
    body->id = id;
    body->layer = layer;
    impl_->Insert(*body);
    impl_->bodies[id] = std::move(body);
    ++impl_->count;
    return id;
}

void PhysicsWorld::Place(BodyId id, const OrientedBox& box) {
    Body& body = impl_->At(id);
    body.placement = ToBt(box);
    body.half = ToBt(box.halfExtents);
    Impl::Layer& layer = impl_->layers.at(static_cast<std::size_t>(body.layer));
    // A leaf's bounds are left loose by a few centimetres, as Bullet's broadphase leaves them, so
    // a unit shuffling on the spot does not re-place its leaf every frame.
    constexpr btScalar kMoveSlack = 0.05f;
    btDbvtVolume bounds = BoundsOf(body, kMovedMargin);
    if (layer.tree.update(body.leaf, bounds, kMoveSlack)) ++layer.moved;
}

void PhysicsWorld::SetLayer(BodyId id, int layer) {
    Body& body = impl_->At(id);
    if (body.layer == layer) return;
    impl_->Take(body);
    body.layer = layer;
    impl_->Insert(body);
}

void PhysicsWorld::Remove(BodyId id) {
    impl_->Take(impl_->At(id));
    impl_->bodies[id].reset();
    impl_->freeIds.push_back(id);
    --impl_->count;
}

int PhysicsWorld::bodyCount() const { return impl_->count; }

void PhysicsWorld::Settle() {
    constexpr int kSmallestRebuild = 32;
    constexpr int kMovesPerPass = 8;
    for (Impl::Layer& layer : impl_->layers) {
        if (layer.added >= std::max(kSmallestRebuild, layer.builtWith)) {
            layer.tree.optimizeTopDown();
            layer.builtWith = layer.tree.m_leaves;
            layer.added = 0;
        } else if (layer.moved > 0) {
            layer.tree.optimizeIncremental(1 + layer.moved / kMovesPerPass);
        }
        layer.moved = 0;
    }
}

std::optional<PhysicsWorld::Hit> PhysicsWorld::Cast(const glm::vec3& origin, const glm::vec3& direction,
                                                    float maxDistance, std::uint32_t layerMask) {
    if (impl_->count == 0 || !(maxDistance >= 0.0f)) return std::nullopt;
    NearestBox callback(origin, direction, maxDistance);
    for (int layer = 0; layer < kLayers; ++layer) {
        if ((layerMask >> layer) & 1u) callback.Walk(impl_->layers[static_cast<std::size_t>(layer)].tree.m_root, impl_->stack);
    }
    return callback.Result();
}

}  // namespace rt
