#pragma once
// Placement of an object and its place in the hierarchy. Always the first component of its object.
#include "platform/scene/Component.hpp"
#include "platform/scene/SiblingList.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace rt {

class Transform final : public Component {
public:
    Transform();
    ~Transform() override;

    // Local placement, relative to the parent.
    const glm::vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p);
    const glm::quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q);
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s);
    // Degrees, applied z, then x, then y.
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World placement.
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;
    void SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q);
    // Turns by the given degrees about the local axes (z, then x, then y).
    void Rotate(const glm::vec3& degrees);

    glm::vec3 right() const;    // world +x
    glm::vec3 up() const;       // world +y
    glm::vec3 forward() const;  // world +z

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    // Directions turn with the rotation only; vectors are scaled too.
    glm::vec3 TransformDirection(const glm::vec3& d) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;
    glm::vec3 TransformVector(const glm::vec3& v) const;

    // Hierarchy.
    Transform* parent() const { return parent_; }
    Transform* root() const;
    // Refused (logged) into its own subtree, and out of or into an object being destroyed.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return children_.size(); }
    Transform* GetChild(int index) const;  // throws std::out_of_range
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    // Direct child by name, active or not; null when none.
    Transform* Find(std::string_view name) const;

    // Bumped whenever the world placement changes, also when an ancestor moves or it is reparented.
    std::uint64_t version() const;

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Scene;

    void Changed();
    void Invalidate();
    void UpdateWorld() const;
    void Reattach(Transform* parent);
    // Its parent's children, or its scene's roots.
    SiblingList& Siblings() const;

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};

    Transform* parent_ = nullptr;
    // The hierarchy owns the objects below it.
    SiblingList children_;

    std::uint64_t version_ = 0;
    mutable bool dirty_ = true;
    mutable glm::mat4 localToWorld_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 lossyScale_{1.0f};
};

}  // namespace rt
