/*
 * Builds tween cores, gives them to the current engine's manager to play, and returns handles to
 * them. The three transform tweens share one path that checks the transform first; counts and
 * sequences go in directly.
 */
#include "platform/tween/Tweens.hpp"

#include "platform/tween/CountTween.hpp"
#include "platform/tween/TransformTween.hpp"
#include "platform/tween/TweenManager.hpp"

#include <spdlog/spdlog.h>

#include <memory>

namespace rt {

namespace {
Tween Play(std::shared_ptr<TweenCore> tween) {
    // Made before the next line moves the pointer away.
    Tween handle(tween);
    TweenManager::Current().Add(std::move(tween));
    return handle;
}

Tween OnTransform(Transform* transform, TransformProperty property, const glm::vec3& to, float seconds) {
    // Nothing reaches the manager here, and the caller gets a default handle.
    if (!transform) {
        spdlog::warn("Tween: no transform to move or scale");
        return {};
    }
    return Play(std::make_shared<TransformTween>(*transform, property, to, seconds));
}
}  // namespace

Tween Tweens::Move(Transform* transform, const glm::vec3& to, float seconds) {
    return OnTransform(transform, TransformProperty::Position, to, seconds);
}

Tween Tweens::MoveLocal(Transform* transform, const glm::vec3& to, float seconds) {
    return OnTransform(transform, TransformProperty::LocalPosition, to, seconds);
}

Tween Tweens::Scale(Transform* transform, const glm::vec3& to, float seconds) {
    return OnTransform(transform, TransformProperty::LocalScale, to, seconds);
}

Tween Tweens::Count(int from, int to, float seconds, std::function<void(int)> onStep) {
    return Play(std::make_shared<CountTween>(from, to, seconds, std::move(onStep)));
}

TweenSequence Tweens::Sequence() {
    auto sequence = std::make_shared<SequenceTween>();
    // The sequence is registered while still empty. Its pieces come afterwards through this
    // handle, in time because playing starts only in the next tween phase.
    TweenSequence handle(sequence);
    TweenManager::Current().Add(std::move(sequence));
    return handle;
}

}  // namespace rt
