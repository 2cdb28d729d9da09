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

// Content fills the fields of objects not yet woken, so no body stands for them yet.
void BoxCollider::Describe(TypeDescription<BoxCollider>& t) {
    t.Field("center", &BoxCollider::center_);
    t.Field("size", &BoxCollider::size_);
    t.Field("isTrigger", &BoxCollider::isTrigger_);
}

void BoxCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    Changed();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = size;
    Changed();
}

void BoxCollider::SetTrigger(bool isTrigger) {
    isTrigger_ = isTrigger;
    Changed();
}

void BoxCollider::Changed() {
    if (auto scene = scene_.lock()) scene->MarkDirty(*this);
}

OrientedBox BoxCollider::worldBox() const {
    const Transform& t = *transform();
    return {t.TransformPoint(center_), t.rotation(), glm::abs(size_ * t.lossyScale()) * 0.5f};
}

void BoxCollider::OnEnable() { PhysicsScene::Of(gameObject()->engine())->Enlist(*this); }

void BoxCollider::OnDisable() {
    if (auto scene = scene_.lock()) scene->Delist(*this);
}

}  // namespace rt
