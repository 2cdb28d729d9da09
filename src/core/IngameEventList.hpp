#pragma once
// An authored list of timed steps, run one after another by Manager::OnIngameEvent: step k waits
// HitTime[k] seconds of game time, then does EventList[k]; SoundList[k], where the list is long
// enough, is the sound of that step. Every delay has its step; a new list is one immediate step
// that does nothing.
#include "core/EnumList.hpp"
#include "core/SoundEnums.hpp"

#include <vector>

namespace rt {
class ReadContext;
template <class T>
class TypeDescription;
}

struct IngameEventList {
    static void Describe(rt::TypeDescription<IngameEventList>& t);
    // Fewer steps than delays is broken content.
    void Validate(rt::ReadContext& ctx) const;

    std::vector<float> HitTime{0.0f};
    std::vector<EnumList::EVENTLIST> EventList{EnumList::EVENTLIST::None};
    std::vector<SoundEnums::SOUNDMENU> SoundList;
};
