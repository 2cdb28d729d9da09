/*
 * Interpolates one vector property of a transform between the value read in Begin and the given
 * end value. The transform is looked up again on every call, and a null result is returned as
 * false so that TweenCore ends the tween.
 */
#include "platform/tween/TransformTween.hpp"

#include <glm/common.hpp>

namespace rt {

TransformTween::TransformTween(Transform& transform, TransformProperty property, const glm::vec3& to,
                               double duration)
    : TweenCore(duration), transform_(&transform), property_(property), end_(to) {}

bool TransformTween::Begin() {
    Transform* transform = transform_.get();
    if (!transform) return false;
    // Read when play begins, not at construction, so a tween later in a sequence starts from where
    // earlier ones left the transform.
    start_ = Read(*transform);
    return true;
}

bool TransformTween::Render(double /*from*/, double to) {
    Transform* transform = transform_.get();
    if (!transform) return false;
    // Computed from the start value, not the current one, so passes can run backwards or repeat
    // without drift. An overshooting fraction goes past the end: from 0 to 10, 1.1 gives 11.
    Write(*transform, glm::mix(start_, end_, Eased(to)));
    return true;
}

glm::vec3 TransformTween::Read(const Transform& transform) const {
    switch (property_) {
        case TransformProperty::Position: return transform.position();
        case TransformProperty::LocalPosition: return transform.localPosition();
        case TransformProperty::LocalScale: return transform.localScale();
    }
    return {};
}

void TransformTween::Write(Transform& transform, const glm::vec3& value) const {
    switch (property_) {
        case TransformProperty::Position: transform.SetPosition(value); break;
        case TransformProperty::LocalPosition: transform.SetLocalPosition(value); break;
        case TransformProperty::LocalScale: transform.SetLocalScale(value); break;
    }
}

}  // namespace rt
