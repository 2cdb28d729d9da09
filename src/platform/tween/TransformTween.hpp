#pragma once
// Moves or scales a transform from where it is when the tween begins to a given value.
#include "platform/scene/Ref.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/tween/TweenCore.hpp"

#include <glm/vec3.hpp>

namespace rt {

enum class TransformProperty {
    Position,       // world space
    LocalPosition,  // relative to the parent
    LocalScale,
};

class TransformTween final : public TweenCore {
public:
    TransformTween(Transform& transform, TransformProperty property, const glm::vec3& to, double duration);

private:
    bool Begin() override;
    bool Render(double from, double to) override;
    glm::vec3 Read(const Transform& transform) const;
    void Write(Transform& transform, const glm::vec3& value) const;

    Ref<Transform> transform_;
    TransformProperty property_;
    glm::vec3 start_{0.0f};
    glm::vec3 end_;
};

}  // namespace rt
