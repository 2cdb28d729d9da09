#include "platform/physics/BoxCollider.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/physics/PhysicsScene.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

#include <glm/common.hpp>

namespace rt {

BoxCollider::~BoxCollider() {
    // Normally gone at OnDisable; this covers objects torn down without their callbacks.
    if (auto scene = scene_.lock()) scene->Delist(*this);
}

void BoxCollider::Describe(TypeDescription<BoxCollider>& t) {
    t.Field("center", &BoxCollider::center);
    t.Field("size", &BoxCollider::size);
    t.Field("isTrigger", &BoxCollider::isTrigger);
}

OrientedBox BoxCollider::worldBox() const {
    const Transform& t = *transform();
    return {t.TransformPoint(center), t.rotation(), glm::abs(size * t.lossyScale()) * 0.5f};
}

void BoxCollider::OnEnable() { PhysicsScene::Of(gameObject()->engine())->Enlist(*this); }

void BoxCollider::OnDisable() {
    if (auto scene = scene_.lock()) scene->Delist(*this);
}

}  // namespace rt
