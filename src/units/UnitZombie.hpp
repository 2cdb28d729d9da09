#pragma once
// The enemy of the stages. A pooled zombie takes its hit points and attack from the stage table
// scaled by the difficulty, is strengthened by its template's modifiers, chases the nearest
// living target on its storey, attacks with its kind (hand, self-destruction, none, lunge, short
// lunge), steps up low walls, takes gun, hammer, fire, lightning and electric damage, may open a
// finishing window for the hammer, and on death pays out money (and cash when finished). It
// carries a stage star while named.
#include "core/EnumList.hpp"
#include "platform/scene/Ref.hpp"
#include "units/UnitBase.hpp"
#include "world/StarCarrier.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace rt {
class GameObject;
}
struct ChrInfo;
struct UnitInfo;

class UnitZombie : public UnitBase, public StarCarrier {
public:
    using ZOMBIEATTACK = EnumList::ZOMBIEATTACK;
    using ZOMBIETYPE = EnumList::ZOMBIETYPE;

    static void Describe(rt::TypeDescription<UnitZombie>& t);

    UnitZombie() { Type = EnumList::UNITTYPE::Zombie; }

    // ---- template
    std::shared_ptr<::ChrInfo> ChrBaseInfo;  // not read
    ZOMBIEATTACK AttackType = ZOMBIEATTACK::Hand;
    std::shared_ptr<UnitInfo> ChrInfo;  // the stage table, loaded at every enable
    float Sight = 2.0f;                 // how far to its left it notices a target (6 to its right)
    float AttackDist = 1.0f;            // reach of a melee attack
    rt::Ref<rt::Transform> tm_AttackPoint;  // centre of the attack box; its box collider sizes it
    glm::vec2 AttackBoxSize{0.0f};          // half extents of the attack box
    bool StunActive = true;                 // hits stop it for their stop delay
    std::vector<ZOMBIETYPE> ZombieStrong;   // modifiers, applied in order at every enable
    int BoomNum = 1;                        // blast variant of a self-destructing zombie

    // ---- state
    float TargetX = kNoTarget;
    glm::vec3 OrderMovePos{0.0f};
    glm::vec3 OrderMoveDir{0.0f};
    glm::vec3 OrderMoveSpeed{0.0f};
    bool bItemSiren = false;  // lured by a siren
    bool bMove = false;       // chasing
    bool bFinishMode = false;
    bool bFinishMode_Start = false;  // the finishing window is open
    bool bPlayerFind = false;        // has chased once: follows the hero across storeys
    float bPlaerFind_LifeTime = 0.0f;  // not read
    int FinishModeStartHp = 0;         // the window can open at or below these hit points
    int sc_HpBar = -1;                 // the health bar borrowed from the icons, -1 for none
    float HpAmount = 1.0f;             // 1 / Hp
    bool bAttackMove = false;          // the attack lunge is running
    float AttackMoveTime = 0.0f;
    float AttackMoveStopTime = 0.0f;
    rt::CoHandle co_ItemActive, co_FIreDamage, co_LightingDamage, co_AttackMove, co_Kill;
    int WeakPoint_Damage = 0;  // added to every hit taken
    int FinishDeath_CashCount = 1;
    float MoveSpeed = 1.0f;  // chase speed
    bool bNamed = false;     // carries a stage star
    std::vector<Delegate_Void> Event_Death;
    std::vector<rt::Ref<rt::GameObject>> go_LinkFxList;  // fire and lightning riding on it
    rt::Ref<rt::GameObject> go_Star;  // the star it carries, taken away with it
    int UpdateJump = 0;               // not read
    int LightingDamageNum = 0;        // lightning ticks so far

    static constexpr float kNoTarget = -100.0f;

    // ---- stats
    void SetInfo();
    void SetNamed() override;
    void SetZombieStrong(ZOMBIETYPE type);
    void ZombieStrong_Init();
    void Hp_Add(float mul);
    void Power_Add(int add);

    // ---- star carrying
    void Event_AddDeath(std::function<void()> callback) override { Event_Death.push_back(std::move(callback)); }
    int GetCurrentHp() const override { return CurrentHp; }
    void SetStar(rt::GameObject* star) override { go_Star = star; }

    // ---- taking damage
    using UnitBase::Damage;
    using UnitBase::OnDamageMove;
    // A hit from an attacker standing at targetX; the weak point adds to it, and only a zombie
    // that stuns is stopped for stopDelay.
    virtual void Damage(float targetX, int damage, float stopDelay);
    // Knock-back; a zombie that does not stun goes back to idle when the slide ends.
    void OnDamageMove(float targetPosX, float speed);
    void NoStun_DamageMoveEvent();
    // Burns for power every delay seconds until it dies.
    void OnFireDamage(int power, float delay);
    // Six lightning ticks of damage, delay apart, each stopping it for stun.
    void OnLightingDamage(int damage, float delay, float stun);
    void LightingDamage(int damage, float delay, float stun);
    // An electric floor: stops a stunning zombie; never ends a life by itself.
    void OnElectricDamage(int power, float delay);
    // Dies at once (or after delay, if still out), whatever its hit points.
    void DamageKill();
    void DamageKill(float delay);
    // Pays out, tells the death callbacks once, and leaves the stage.
    void Death() override;

    // ---- the finishing window
    // At or below its threshold with the window not yet open.
    bool FinishMode_Check() const;
    bool isFinishMode() const { return bFinishMode_Start; }
    void OnFinishModeStart();

    // ---- attacks
    // Whether targetX is in reach of a melee attack from x.
    bool GetAttackDistEnter(float targetX, float x);
    void OnAttack_Hand();
    void OnAttack_Jump();
    void OnAttack_JumpCutter();
    void OnAttack_Boom(float power);
    void OnHit(float delay);

    // ---- scripted moves, spawns and lures
    void OnSpawn(float delay, ANIMATIONLIST spawnAni);
    void SetOrderMove(const glm::vec3& startPos, const glm::vec3& targetPos, const glm::vec3& speed);
    void SetItemSiren(float x, float time);
    void SetItemSirenEnd();
    rt::Co IE_ItemActive(EnumList::ITEMLIST type, bool state, float delay);

    // ---- attached effects and the health bar
    void AddLinkFx(rt::GameObject* fx);
    void HideLinkFx();
    void ui_HpUpdate();

    // ---- frame steps
    void run_TargetX_Update();
    // False when the zombie is out of play this frame (left behind for good, or far from its target).
    bool UpdateStop_Check();
    void TowardPlyer();
    bool ClimbEnd_Check();
    void OrderMove();
    void run_AttackMove();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Starts an attack: false when refused (dead, stopped, or attacking already).
    bool OnAttack();
    bool CanAttack() const;
    void OnAttackMove(float delay, float stopTime);
    rt::Co IE_AttackMove(float delay, float stopTime);
    rt::Co IE_OnHit(float delay);
    rt::Co IE_FireDamage(int power, float delay);
    rt::Co IE_LightingDamage(int damage, float delay, float stun);
    rt::Co IE_DamageKill(float delay);
    void HitTargets();
    int RollPower() const;
    // Whether the hero or any NPC stands on this storey, or in this block.
    bool TargetOnFloor() const;
    bool TargetInBlock() const;
    void TryAttack();
    void ChaseStep();
    void PayOut();
    void LinkFx(const char* name);
    void HpBarHide();
    void Template_Check();
    bool InPlay() const;
};
