#pragma once
// The companion of an NPC on the same object: at each enable it derives the NPC's gun, hammer
// and hit points from the stage table of zombies ("Info/Zombie_Easy") at the stage's difficulty,
// strengthens them by its list, and hands them and the template's permissions to the NPC.
#include "core/EnumList.hpp"
#include "core/InGameInfo.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <vector>

namespace rt {
template <class T>
class TypeDescription;
}
class UnitNpc;

class UnitNpcInfo : public rt::Behaviour {
public:
    using StatArray = InGameInfo::StatArray;
    static void Describe(rt::TypeDescription<UnitNpcInfo>& t);

    rt::Ref<UnitNpc> sc_UnitNpc;
    bool Attack = true, Hammer = true, Jump = true, Climb = true;
    std::vector<int> EquipItem{2};  // element 0: the gun
    StatArray GunStat{}, HammerStat{}, ArmorStat{};
    std::vector<EnumList::ZOMBIETYPE> StrongList;

    void SetStat();
    void SetInfo();
    void Strong_Init();
    void SetStrong(EnumList::ZOMBIETYPE type);
    // Onto the least and the most power of both the gun and the hammer.
    void Power_Add(int value);

protected:
    void OnEnable() override;
};
