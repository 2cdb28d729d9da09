#include "platform/animation/AnimationClip.hpp"

#include "platform/content/TypeDescription.hpp"

namespace rt {

void AnimationEvent::Describe(TypeDescription<AnimationEvent>& t) {
    t.Field("time", &AnimationEvent::time).Field("function", &AnimationEvent::function);
}

void AnimationClip::Describe(TypeDescription<AnimationClip>& t) {
    t.Field("name", &AnimationClip::name)
        .Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("events", &AnimationClip::events);
}

}  // namespace rt
