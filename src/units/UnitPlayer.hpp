#pragma once
// The hero the player steers, and the base of the NPCs, which reuse his moves: running, the
// climb probe that turns a wall into a step up, a ledge to hang from or a wall to climb, jumping,
// climbing up step by step, letting go and pushing boxes. Input reaches him through the
// manager's button relays. His combat (guns, hammer, armor, item and the near-enemy lists they
// read) is kept by collaborators of his own; the operations the game calls on him are named here.
#include "core/InGameInfo.hpp"
#include "units/HeroArmor.hpp"
#include "units/HeroGuns.hpp"
#include "units/HeroHammer.hpp"
#include "units/HeroItem.hpp"
#include "units/HeroNearLists.hpp"
#include "units/UnitBase.hpp"

namespace rt {
class GameObject;
}

class LifeObj;
class PushObj;
class UnitNpc;
class UnitZombie;

class UnitPlayer : public UnitBase {
public:
    static void Describe(rt::TypeDescription<UnitPlayer>& t);

    using UnitBase::Damage;
    using UnitBase::Move;
    using UnitBase::OnClimbEnd;

    rt::Ref<rt::Transform> tm_AimPoint;  // the hand; else the bone "Bip001 L Finger0"
    bool bBtnAttack = false;
    int SelectGunBtnNum = 0;  // the gun button used last
    rt::Ref<rt::GameObject> go_fx_Move;  // shown exactly while running
    float ClimbUpHeight = 0.5f;          // one climb-up step when no ledge is in reach
    rt::Ref<PushObj> sc_PushObj;
    bool bSpeech = false;
    float SpeechTime = 0.0f;
    bool DamageIgnore = false;
    float DamageIgnoreTime = 0.0f;
    int Def = 1;  // armor: taken off every hit
    EnumList::NPCTYPE TargetTag = EnumList::NPCTYPE::Enemy;  // whose hit boxes the aim looks for

    using StatArray = InGameInfo::StatArray;

    void Init() override;
    // One frame of steering; the speed used, 0 when the hero did not move.
    float Move(DIR dir);
    void OnJump(DIR dir);
    void OnDown();
    // Hanging from a ledge or holding a wall: the states he can let go from.
    bool isHolding() const;
    // The hero's wall and climb probe.
    UNITACTION Front_Check(DIR dir);
    UNITACTION SetClimbState(const std::array<bool, 5>& check, int count, float collX);
    UNITACTION Up_Check();
    UNITACTION ClimbUp_Check(float& y);
    void OnClimbUp(float y);
    void OnClimbEnd(float y, float timeSpeed, float moveX);
    float Push();
    void OnSpeech();
    bool isSpeech() const { return bSpeech; }
    // A hit from a zombie, a blast or an NPC; ignore lets it through his short invulnerability.
    virtual void Damage(int damage, DIR targetDir, bool ignore);
    void DamageKill();
    void Death() override;
    void Heal(int value, bool fx);

    // ---- combat: the played character's statistics, handed in as a stage begins
    void SetGunStat(int button, int gunNum, const StatArray& stat) { guns_.SetGunStat(button, gunNum, stat); }
    void SetHammerStat(int hammerNum, const StatArray& stat) { hammer_.SetHammerStat(hammerNum, stat); }
    virtual void SetArmorStat(int armorNum, const StatArray& stat) { armor_.SetArmorStat(armorNum, stat); }
    virtual void SetItemStat(int itemNum, const StatArray& stat) { item_.SetItemStat(itemNum, stat); }

    // ---- combat: the buttons
    // Fires the gun of a button; dir None aims by itself. Called every frame the button is held.
    void Attack(int button, DIR dir) { guns_.Attack(button, dir); }
    void OnHammer() { hammer_.OnHammer(); }
    // The hammer landing on a zombie; the preview's dummy hero strikes his practice zombies his own way.
    virtual void HammerAttack(UnitZombie& zombie, int power) { hammer_.HammerAttack(zombie, power); }
    void OnItem() { item_.OnItem(); }
    // Uses a collected key on the locked object in front.
    void TriggerItemAction();
    // The stage object in front of him, by a probe into the screen from beside his hand on "BG";
    // null when there is none.
    LifeObj* GetFrontLifeObj();
    void Event_GunReload_0() { guns_.Event_GunReload(0); }
    void Event_GunReload_1() { guns_.Event_GunReload(1); }

    // ---- combat: targets
    UnitZombie* GetNearZombie(DIR dir, float range, int n) const { return near_.GetNearZombie(dir, range, n); }
    int GetNearZombieCount(DIR dir) const { return near_.GetNearZombieCount(dir); }
    UnitNpc* GetNearNpcEnergy(DIR dir, float range, int n) const { return near_.GetNearNpcEnergy(dir, range, n); }
    int GetNearNpcEnergyCount(DIR dir) const { return near_.GetNearNpcEnergyCount(dir); }
    bool GetAttackDir(DIR& dir) { return guns_.GetAttackDir(dir); }

    HeroGuns& Guns() { return guns_; }
    HeroHammer& Hammer() { return hammer_; }
    HeroArmor& Armor() { return armor_; }
    HeroItem& Item() { return item_; }
    HeroNearLists& Near() { return near_; }
    const HeroNearLists& Near() const { return near_; }
    // The unit the player plays (not an NPC reusing his moves): he alone reports to the HUD.
    bool IsHero() const { return Type == EnumList::UNITTYPE::Player; }
    // A show effect, from "Prefab/ShowFx/", riding on him at his origin, turned toward dir.
    void ShowFx(const std::string& name, DIR dir);

protected:
    void Start() override;
    void Update() override;

    void run_Jump();
    void run_ClimbUp();

private:
    void AimPoint_Init();
    // The dead hero sinks to the floor below him.
    void DeadSettle();
    UNITACTION ClimbProbe(DIR dir);
    // Starting to run, the played hero takes his last used gun in hand.
    void RunWithGun();

    HeroNearLists near_;
    HeroGuns guns_{*this};
    HeroHammer hammer_{*this};
    HeroArmor armor_{*this};
    HeroItem item_{*this};
};
