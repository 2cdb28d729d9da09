/*
 * Ties the type names used in content to the animation classes, clips and controllers as assets
 * and the two players as components, so a single call makes them known to a registry.
 */
#include "platform/animation/AnimationTypes.hpp"

#include "platform/animation/AnimationClip.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/AnimatorController.hpp"
#include "platform/animation/LegacyAnimation.hpp"
#include "platform/content/TypeRegistry.hpp"

namespace rt {

void RegisterAnimationTypes(TypeRegistry& registry) {
    registry.Asset<AnimationClip>("AnimationClip");
    registry.Asset<AnimatorController>("AnimatorController");
    registry.Component<Animator>("Animator");
    registry.Component<LegacyAnimation>("LegacyAnimation");
}

}  // namespace rt
