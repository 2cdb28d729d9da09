#pragma once
// Registers the animation assets and components content may name: "AnimationClip",
// "AnimatorController", "Animator" and "LegacyAnimation".
namespace rt {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace rt
