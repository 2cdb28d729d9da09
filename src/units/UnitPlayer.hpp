#pragma once
// The hero the player steers, and the base of the NPCs, which reuse his moves: running, the
// climb probe that turns a wall into a step up, a ledge to hang from or a wall to climb, jumping,
// climbing up step by step, letting go and pushing boxes. Input reaches him through the
// manager's button relays.
#include "units/UnitBase.hpp"

namespace rt {
class GameObject;
}

class PushObj;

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
    int Def = 0;  // armor: taken off every hit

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
    void Death() override;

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
};
