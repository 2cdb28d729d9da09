/*
 * Stores position, rotation and scale relative to the parent and derives the world values lazily.
 * Setters write the local fields and call Changed, which raises the version, marks the transform
 * dirty, tells the watcher and invalidates the children; world getters go through UpdateWorld,
 * which first brings the parents up to date. World setters convert into the parent's space and
 * reuse the local ones. SetParent moves the object between sibling lists, then refreshes its
 * active state.
 */
#include "platform/scene/Transform.hpp"

#include "platform/scene/EulerAngles.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Lifecycle.hpp"
#include "platform/scene/ObjectWatcher.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Engine.hpp"

#include <spdlog/spdlog.h>

#include <glm/gtc/matrix_transform.hpp>

#include <stdexcept>

namespace rt {

namespace {

// A parent axis scaled to zero cannot be divided out, so the local scale becomes 0 there instead
// of infinity or NaN.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

}  // namespace

Transform::Transform() = default;
Transform::~Transform() = default;

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    Changed();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    // mat4_cast expects a unit quaternion, so the length is fixed here before UpdateWorld uses it.
    localRotation_ = glm::normalize(q);
    Changed();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    Changed();
}

glm::vec3 Transform::localEulerAngles() const { return EulerFromQuat(localRotation_); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

void Transform::SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    Changed();
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

glm::quat Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
    // Solves parent * local = q: with the parent turned 30 degrees and q 90 about the same axis,
    // the local turn is 60.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const { return EulerFromQuat(rotation()); }

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }

glm::vec3 Transform::lossyScale() const {
    UpdateWorld();
    return lossyScale_;
}

// Multiplying on the right turns about the object's own axes, not the parent's.
void Transform::Rotate(const glm::vec3& degrees) { SetLocalRotation(localRotation_ * QuatFromEuler(degrees)); }

glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }

const glm::mat4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

// Rotation only, so the length of d is kept whatever the scale.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
    // A w of 0 drops the translation but keeps rotation and scale.
    return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.0f));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// A transform counts as its own child here, which is how SetParent also refuses to put an object
// under itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        spdlog::error("SetParent: '{}' cannot become a child of its own descendant '{}'", name(), parent->name());
        return;
    }
    // A dying hierarchy is destroyed as it stood when its destruction began: an object taken out
    // would be left half-destroyed, one brought in would be freed without its callbacks.
    if (gameObject()->destroying_) {
        spdlog::error("SetParent: '{}' is being destroyed and stays where it is", name());
        return;
    }
    if (parent && parent->gameObject()->destroying_) {
        spdlog::error("SetParent: '{}' cannot go under '{}', which is being destroyed", name(), parent->name());
        return;
    }
    // Read under the old parent, before Reattach changes what the local values are relative to.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();

    Reattach(parent);

    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
        localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * worldRotation) : worldRotation;
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // Worked out per axis: world scale 3 under a parent scaled 2 gives 1.5.
        localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
    }
    Changed();
    // Comes last, so that callbacks run with the new parent and placement already in force.
    Lifecycle::RefreshActive({gameObject()});
}

void Transform::Reattach(Transform* parent) {
    GameObject& go = *gameObject();
    std::unique_ptr<GameObject> self = go.DetachFromOwner();
    // Siblings() picks the owning list by parent_, so it changes while the object is in neither
    // list and self alone owns it.
    parent_ = parent;
    if (parent) {
        go.SetSceneRecursive(parent->gameObject()->scene());
        parent->children_.Append(std::move(self));
    } else {
        go.scene()->roots_.Append(std::move(self));
    }
    go.engine().NoteHierarchyMove(go);
}

Transform* Transform::GetChild(int index) const {
    // SiblingList::at does not check its index, so the range is tested here.
    if (index < 0 || index >= childCount())
        throw std::out_of_range("Transform '" + name() + "' has no child " + std::to_string(index));
    return children_.at(index)->transform();
}

SiblingList& Transform::Siblings() const {
    return parent_ ? parent_->children_ : gameObject()->scene()->roots_;
}

int Transform::GetSiblingIndex() const { return Siblings().IndexOf(*gameObject()); }

void Transform::SetSiblingIndex(int index) {
    // Sibling order does not affect placement, so Changed is not called; the engine hears only of
    // a real move.
    if (Siblings().Move(*gameObject(), index)) gameObject()->engine().NoteHierarchyMove(*gameObject());
}

void Transform::SetAsLastSibling() { SetSiblingIndex(Siblings().size() - 1); }

Transform* Transform::Find(std::string_view name) const {
    for (GameObject* child : children_)
        if (child->name() == name) return child->transform();
    return nullptr;
}

std::uint64_t Transform::version() const {
    // Reading brings the world placement up to date, so the next change is sure to bump it again.
    UpdateWorld();
    return version_;
}

// The watcher, like the version, hears of every change after the world placement was last read:
// a transform that is already dirty has been reported since.
void Transform::Changed() {
    ++version_;
    // Set before the watcher is told, so a world value it reads from this object is computed anew.
    dirty_ = true;
    if (ObjectWatcher* watcher = gameObject()->watcher_) watcher->ObjectChanged(*gameObject());
    for (GameObject* child : children_) child->transform()->Invalidate();
}

// A dirty transform's descendants are dirty too, so the walk stops there.
void Transform::Invalidate() {
    if (dirty_) return;
    Changed();
}

void Transform::UpdateWorld() const {
    if (!dirty_) return;
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    if (parent_) {
        parent_->UpdateWorld();
        localToWorld_ = parent_->localToWorld_ * local;
        // Normalized at each level so rounding does not build up down a deep hierarchy.
        worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
        // Multiplied per axis, which ignores the skew a rotated child picks up under an uneven
        // scale; localToWorld_ does carry it.
        lossyScale_ = parent_->lossyScale_ * localScale_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    dirty_ = false;
}

}  // namespace rt
