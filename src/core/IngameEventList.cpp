#include "core/IngameEventList.hpp"

#include "platform/content/TypeDescription.hpp"

void IngameEventList::Describe(rt::TypeDescription<IngameEventList>& t) {
    t.Field("HitTime", &IngameEventList::HitTime)
        .Field("EventList", &IngameEventList::EventList)
        .Field("SoundList", &IngameEventList::SoundList);
}
