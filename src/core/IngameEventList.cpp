/*
 * Registers the event list's fields and checks that its parallel lists fit together.
 */
#include "core/IngameEventList.hpp"

#include "platform/content/ReadContext.hpp"
#include "platform/content/TypeDescription.hpp"

#include <string>

void IngameEventList::Describe(rt::TypeDescription<IngameEventList>& t) {
    t.Field("HitTime", &IngameEventList::HitTime)
        .Field("EventList", &IngameEventList::EventList)
        .Field("SoundList", &IngameEventList::SoundList);
}

void IngameEventList::Validate(rt::ReadContext& ctx) const {
    // Surplus steps are accepted: 2 delays with 3 steps pass, 3 delays with 2 steps fail.
    // SoundList may be shorter, so it is not compared.
    if (EventList.size() >= HitTime.size()) return;
    rt::ReadContext::Step step(ctx, "EventList");
    ctx.Fail("expected a step for every delay in HitTime: " + std::to_string(EventList.size()) + " steps for " +
             std::to_string(HitTime.size()) + " delays");
}
