#pragma once
// An authored list of timed steps, run one after another by Manager::OnIngameEvent: step k waits
// HitTime[k] seconds of game time, then does EventList[k]; SoundList[k], where the list is long
// enough, is the sound of that step.
#include "core/EnumList.hpp"
#include "presentation/SoundEnums.hpp"

#include <vector>

namespace rt {
template <class T>
class TypeDescription;
}

struct IngameEventList {
    static void Describe(rt::TypeDescription<IngameEventList>& t);

    std::vector<float> HitTime{0.0f};
    std::vector<EnumList::EVENTLIST> EventList;
    std::vector<SoundEnums::SOUNDMENU> SoundList;
};
