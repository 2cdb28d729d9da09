/*
 * Names the content fields of clips and their events, and checks that a clip has a name and a
 * positive length.
 */
#include "platform/animation/AnimationClip.hpp"

#include "platform/content/ReadContext.hpp"
#include "platform/content/TypeDescription.hpp"

#include <fmt/format.h>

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

void AnimationClip::Validate(ReadContext& ctx) const {
    if (name.empty()) {
        ReadContext::Step step(ctx, "name");
        ctx.Fail("expected a clip name");
    }
    // The comparison is negated so that NaN, which compares false with everything, is rejected
    // along with zero and negative lengths.
    if (!(length > 0.0f)) {
        ReadContext::Step step(ctx, "length");
        ctx.Fail(fmt::format("expected a length of more than 0 seconds, got {}", length));
    }
}

}  // namespace rt
