#pragma once
// The hero's hammer: its statistics, the swing with its cool-down, the finishing blow on a zombie
// whose finishing window is open, the area hit on the zombies and gunmen beside him with the
// hammer's element, and the probe for a stage object in front of him.
#include "core/EnumList.hpp"
#include "core/InGameInfo.hpp"
#include "platform/time/Co.hpp"
#include "platform/scene/Ref.hpp"
#include "platform/time/CoHandle.hpp"

class LifeObj;
class UnitPlayer;
class UnitZombie;
class UnitNpc;

class HeroHammer {
public:
    using DIR = EnumList::DIR;
    using StatArray = InGameInfo::StatArray;

    explicit HeroHammer(UnitPlayer& unit) : unit_(unit) {}

    bool bHammer = false;
    rt::CoHandle co_Hammer, co_HammerObjHit, co_AreaHit;
    EnumList::HAMMERTYPE HammerType = EnumList::HAMMERTYPE::Base;
    int HammerPower_Min = 1, HammerPower_Max = 1;
    int HammerDoorPower = 1;  // damage to stage objects
    float HammerDelay = 1.0f, HammerExtent = 1.0f;
    float HammerStun = 1.0f;
    int HammerEtcPower = 0;      // heal amount, or the Bullet hammer's reload percentage
    int HammerBulletAmount = 0;  // hits toward the Bullet hammer's reload

    // The cool-down and a pending object hit end; a new stage begins with the hammer ready.
    void Init();
    // stat: power min, power max, element power, stun, object power.
    void SetHammerStat(int hammerNum, const StatArray& stat);
    void OnHammer();
    bool GetFinishAction();
    bool GetHammerAttack();
    void HammerAttack(UnitZombie& zombie, int power);
    void HammerAttack(UnitNpc& npc, int power);
    void HammerEtc(UnitZombie& zombie, EnumList::HAMMERTYPE type, int power);
    void HammerEtc(UnitNpc& npc, EnumList::HAMMERTYPE type, int power);
    // The swing itself, standing or on the move.
    void HammerAttack();
    // The stage object in front of him, struck; false when there is none.
    bool HammerAction();
    // A door giving way throws back the zombies close by.
    void NearZomibePush();

private:
    rt::Co IE_HammerState(bool state, float delay);
    rt::Co IE_AreaHit(float delay);
    // The struck object takes the blow a moment after the swing.
    rt::Co IE_HammerObjHit(rt::Ref<LifeObj> obj, int power, float delay);
    int Power() const;
    // Which sides the hammer's probes see an enemy on: left, right.
    std::array<bool, 2> MarkedSides();
    // The Bullet hammer counts a hit; past its load both guns refill.
    void BulletHit(const UnitZombie& zombie);

    UnitPlayer& unit_;
};
