/*
 * Runs a zombie from being enabled to being put away: stats by level and stage, the hunt for the
 * nearest target, attacks, damage and pay-out. Each frame picks TargetX, may stop there, then
 * attacks or chases before falling and position are settled. Lunges, timed hits and lasting damage
 * are coroutines that meet the frame through bAttack, bAttackMove and MainState, and those written
 * here test after a wait that the zombie is still active. Death only deactivates the object, so
 * OnEnable has to clear what an earlier life left behind.
 */
#include "units/UnitZombie.hpp"

#include "core/ChrInfo.hpp"
#include "core/FloatingIcons.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "core/UnitInfo.hpp"
#include "core/UnitRoster.hpp"
#include "platform/content/Resources.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/EulerAngles.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Random.hpp"
#include "units/DamageCollBox.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitStates.hpp"
#include "world/PoolManager.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

using unit_states::Dt;
using unit_states::OneOf;
using UNITACTION = EnumList::UNITACTION;
using ANIMATIONLIST = EnumList::ANIMATIONLIST;
using DIR = EnumList::DIR;
using NPCTYPE = EnumList::NPCTYPE;
using ZOMBIETYPE = EnumList::ZOMBIETYPE;
using ZOMBIEATTACK = EnumList::ZOMBIEATTACK;

constexpr float kRightNotice = 6.0f;    // zombies notice targets this far to their right
constexpr float kDeathHeight = -2.0f;   // below this a zombie has fallen out of the stage
constexpr float kHpBarReach = 2.0f;     // the health bar shows while the hero is this near
// Length of the ray in GetAttackDistEnter. It starts one unit behind the zombie, so it reaches
// four units past him.
constexpr float kReachRay = 5.0f;
// With a delay of 0.5 the six ticks land at 0.5, 1.0 and so on up to 3.0 seconds.
constexpr int kLightingTicks = 6;
// Zombies hunt and hit the NPCs of both lists, so the target loops walk the two in this order.
constexpr std::array<NPCTYPE, 2> kSides{NPCTYPE::Human, NPCTYPE::Enemy};

bool Active(const rt::Behaviour& b) { return b.gameObject()->activeInHierarchy(); }

}  // namespace

// ---------------------------------------------------------------- life cycle

void UnitZombie::Start() {
    // Runs first, so that the values the frame reads are already in range. BoomNum then picks the
    // blast prefab, and TryAttack picks the matching power from the same EquipWeapon test.
    Template_Check();
    UnitBase::Start();
    if (AttackType == ZOMBIEATTACK::Boom) BoomNum = EquipWeapon != EnumList::EQUIPWEAPON::Gun_0 ? 2 : 1;
}

void UnitZombie::Template_Check() {
    // A template out of range plays on with a safe value, said once in the log.
    const std::string& name = gameObject()->name();
    // Written as a negated comparison so that NaN, which fails every comparison, is also caught
    // and replaced by 0.
    if (!(Sight >= 0.0f)) {
        spdlog::warn("{}: UnitZombie Sight {} below 0, taken as 0", name, Sight);
        Sight = 0.0f;
    }
    if (!(AttackDist >= 0.0f)) {
        spdlog::warn("{}: UnitZombie AttackDist {} below 0, taken as 0", name, AttackDist);
        AttackDist = 0.0f;
    }
    const rt::BoxCollider* box = tm_AttackPoint ? tm_AttackPoint->gameObject()->GetComponent<rt::BoxCollider>() : nullptr;
    if (!box) {
        spdlog::warn("{}: UnitZombie tm_AttackPoint without a box collider, its attacks hit nothing", name);
        return;
    }
    // Half the collider's size, because the hit tests span the attack point minus and plus this
    // value: a box 1.0 wide gives 0.5 to each side.
    AttackBoxSize = glm::vec2(box->size().x, box->size().y) * 0.5f;
}

void UnitZombie::OnEnable() {
    UnitBase::OnEnable();
    // Units join the roster of the manager there is; enabling one never makes a manager.
    Manager* manager = Manager::Find();
    if (!manager) return;
    SetUnitPos(transform()->position());
    Tm->SetRotation(rt::QuatFromEuler({0.0f, static_cast<float>(rt::Random::Range(0, 360)), 0.0f}));
    // Rebuilds the stats from the table, so damage taken and bonuses added in an earlier life do
    // not carry over. It also has to come before the zombie joins the roster, where others can
    // reach it.
    SetInfo();
    bFinishMode_Start = false;
    bItemSiren = false;
    bMove = false;
    SetDown(false);
    if (AttackType == ZOMBIEATTACK::Jump) AttackMoveSpeed = rt::Random::Range(MoveSpeed_Walk - 1.0f, MoveSpeed_Walk);
    manager->Units().AddZombie(this);
    HideLinkFx();
    // Timers from an earlier life would otherwise go on burning, shocking or killing the zombie
    // now that it is active again.
    for (rt::CoHandle* seq : {&co_ItemActive, &co_FIreDamage, &co_LightingDamage, &co_AttackMove, &co_Kill})
        OnStopCoroutine(*seq);
}

void UnitZombie::OnDisable() {
    // Put away without dying: the star it carried goes with it, nobody is told of a death.
    Event_Death.clear();
    bNamed = false;
    bPlayerFind = false;
    TargetX = kNoTarget;
    if (go_Star) rt::Destroy(go_Star.get());
    go_Star.reset();
    // Also runs while a scene unloads or the game quits: never bring a manager back to life.
    Manager* manager = Manager::Find();
    if (!manager) return;
    // Has to stay behind the null check above, because HpBarHide asks for Manager::Instance().
    HpBarHide();
    manager->Units().DelZombie(this);
}

// ---------------------------------------------------------------- stats

void UnitZombie::SetInfo() {
    Manager* manager = Manager::Instance();
    const int lv = manager->GetStageLv();
    const int stage = std::max(manager->GetCurrentStageNum(), 0);
    ChrInfo = rt::Resources::Load<UnitInfo>("Info/Zombie_Easy");
    if (!ChrInfo || ChrInfo->Power.empty() || ChrInfo->Hp.empty()) return;
    const glm::vec2 power = ChrInfo->Power[UnitInfo::Row(ChrInfo->Power.size(), stage)];
    Power_Min = Info::GetZombieLvPower(lv, static_cast<int>(power.x));
    Power_Max = Info::GetZombieLvPower(lv, static_cast<int>(power.y));
    // At least 1, since Hp is the divisor of HpAmount, the factor that turns hit points into the
    // bar's share.
    Hp = CurrentHp = std::max(Info::GetZombieLvHp(lv, ChrInfo->Hp[UnitInfo::Row(ChrInfo->Hp.size(), stage)]), 1);
    HpAmount = 1.0f / static_cast<float>(Hp);
    WeakPoint_Damage = 0;
    MoveSpeed = MoveSpeed_Run + rt::Random::Range(-0.11f, 0.11f);
    bFinishMode = false;
    if (bNamed) {
        Power_Add(5);
        // Adds twice the hit points on top of the present ones, so 100 becomes 300.
        SetZombieStrong(ZOMBIETYPE::Hp_2_0);
        MoveSpeed = 2.0f;
    }
    ZombieStrong_Init();
}

// Starts over from the table instead of adding to the present stats, so the strengths are not
// applied twice. It also refills the hit points. OnDisable drops the mark again.
void UnitZombie::SetNamed() {
    bNamed = true;
    SetInfo();
}

// The factor is what is added, not the new total: with 100 hit points, 0.5 gives 150 and 1.0 gives
// 200. The zombie is refilled and the bar's factor follows the new maximum.
void UnitZombie::Hp_Add(float mul) {
    Hp += static_cast<int>(static_cast<float>(Hp) * mul);
    CurrentHp = Hp;
    HpAmount = 1.0f / static_cast<float>(Hp);
}

void UnitZombie::Power_Add(int add) {
    Power_Min += add;
    Power_Max += add;
}

void UnitZombie::ZombieStrong_Init() {
    // The order of the list matters. Hit point entries compound, so Hp_1_0 followed by Hp_2_0
    // turns 100 into 200 and then 600, and the weak point and finishing entries take their share
    // of whatever Hp is at their turn.
    for (const ZOMBIETYPE type : ZombieStrong) SetZombieStrong(type);
}

void UnitZombie::SetZombieStrong(ZOMBIETYPE type) {
    // Allows the finishing window from a share of the present Hp, cut to a whole number: 75 hit
    // points at 0.5 give a threshold of 37. The cash count is what PayOut shows if the zombie dies
    // inside the window.
    const auto finish = [this](float share, int cash) {
        bFinishMode = true;
        FinishModeStartHp = static_cast<int>(static_cast<float>(Hp) * share);
        FinishDeath_CashCount = cash;
    };
    switch (type) {
    case ZOMBIETYPE::Hp_0_1: return Hp_Add(bNamed ? 1.0f : 0.5f);
    case ZOMBIETYPE::Hp_1_0: return Hp_Add(1.0f);
    case ZOMBIETYPE::Hp_1_5: return Hp_Add(1.5f);
    case ZOMBIETYPE::Hp_2_0: return Hp_Add(2.0f);
    case ZOMBIETYPE::Hp_3_0: return Hp_Add(3.0f);
    case ZOMBIETYPE::Power_0_5: return Power_Add(5);
    case ZOMBIETYPE::Power_1_0: return Power_Add(10);
    case ZOMBIETYPE::Power_1_5: return Power_Add(15);
    case ZOMBIETYPE::Power_2_0: return Power_Add(20);
    case ZOMBIETYPE::Power_3_0: return Power_Add(30);
    case ZOMBIETYPE::Speed_1_0: MoveSpeed = 1.0f; return;
    case ZOMBIETYPE::Speed_2_0: MoveSpeed = 2.0f; return;
    case ZOMBIETYPE::Speed_3_0: MoveSpeed = 3.0f; return;
    case ZOMBIETYPE::Sight_1_0: Sight = 1.0f; return;
    case ZOMBIETYPE::Sight_2_0: Sight = 2.0f; return;
    case ZOMBIETYPE::Sight_3_0: Sight = 3.0f; return;
    case ZOMBIETYPE::Sight_4_0: Sight = 4.0f; return;
    case ZOMBIETYPE::WeakPoint_Hammer_0:
    case ZOMBIETYPE::WeakPoint_Hammer_1: WeakPoint_Damage = static_cast<int>(static_cast<float>(Hp) * 0.1f); return;
    case ZOMBIETYPE::FinshMode_0: return finish(0.5f, 1);
    case ZOMBIETYPE::FinshMode_1: return finish(0.4f, 3);
    }
}

// ---------------------------------------------------------------- the frame

void UnitZombie::Update() {
    // Comes first because UpdateStop_Check measures the distance to TargetX.
    run_TargetX_Update();
    if (!UpdateStop_Check()) return;
    // Attacking, dead or stunned, it only falls and lands.
    const bool held = bAttack || OneOf(MainState, {UNITACTION::death, UNITACTION::stop});
    if (bAttack) {
        run_AttackMove();
    } else if (!held) {
        if (MainState == UNITACTION::OrderMove) OrderMove();
        else TowardPlyer();
        run_ClimbEnd();
    }
    run_Fall();
    run_Floor_Check();
    if (!held) run_DamageMove();
    PositionUpdate();
    // Fallen out of the stage: put away, no death, no pay-out.
    if (ShownPos().y < kDeathHeight && MainState != UNITACTION::death) gameObject()->SetActive(false);
}

// Takes the hero if he is on this floor or was already found, then any NPC on the floor that is
// strictly nearer. With the zombie at 7, the hero at 10 and an NPC at 5, the NPC wins by 2 against
// 3; on a tie the hero stays. When nobody qualifies, the former target is kept.
void UnitZombie::run_TargetX_Update() {
    const Manager* manager = Manager::Instance();
    const float old = TargetX;
    const float x = UnitPos.x;
    TargetX = kNoTarget;
    if (manager->sc_Player && (manager->GetPlayerFloorNum() == FloorNum || bPlayerFind))
        TargetX = manager->GetPlayerPosX();
    for (const NPCTYPE side : kSides) {
        for (int i = 0; i < manager->GetNpcCount(side); ++i) {
            if (manager->GetNpcFloorNum(side, i) != FloorNum) continue;
            const float npcX = manager->GetNpcPosX(side, i);
            if (std::abs(npcX - x) < std::abs(TargetX - x)) TargetX = npcX;
        }
    }
    if (TargetX <= kNoTarget) TargetX = old;
}

// False ends the frame: the zombie was just put away, its target is too far off, or the game is in
// another mode. Such a zombie does not fall or walk either, but nothing here stops its coroutines.
bool UnitZombie::UpdateStop_Check() {
    const Manager* manager = Manager::Instance();
    if (manager->sc_Player && GetDist(manager->GetPlayerPosX()) < -Info::ZombieHideDist) {
        gameObject()->SetActive(false);  // left behind for good
        return false;
    }
    return std::abs(TargetX - UnitPos.x) <= Info::ZombieUpdateStopDist && InPlay();
}

bool UnitZombie::InPlay() const {
    const auto mode = Manager::Instance()->GetMode();
    return mode == EnumList::MENU::GamePlay || mode == EnumList::MENU::StageComplete;
}

bool UnitZombie::TargetOnFloor() const {
    const Manager* manager = Manager::Instance();
    if (manager->sc_Player && manager->GetPlayerFloorNum() == FloorNum) return true;
    for (const NPCTYPE side : kSides)
        for (int i = 0; i < manager->GetNpcCount(side); ++i)
            if (manager->GetNpcFloorNum(side, i) == FloorNum) return true;
    return false;
}

bool UnitZombie::TargetInBlock() const {
    // Block numbers count along one storey, so a target in "the same block" stands on this one too.
    const Manager* manager = Manager::Instance();
    if (manager->sc_Player && manager->GetPlayerFloorNum() == FloorNum && manager->GetPlayerBlockNum() == BlockNum)
        return true;
    for (const NPCTYPE side : kSides)
        for (int i = 0; i < manager->GetNpcCount(side); ++i)
            if (manager->GetNpcFloorNum(side, i) == FloorNum && manager->GetNpcBlockNum(side, i) == BlockNum)
                return true;
    return false;
}

// Works in two phases. While bMove is false it tests for an attack and then for notice; once it is
// true it goes straight to ChaseStep, which clears it again near the target. Damage sets bMove as
// well, so a zombie that is hit gives chase without having noticed anyone.
void UnitZombie::TowardPlyer() {
    if (OneOf(MainState, {UNITACTION::fall, UNITACTION::damageMove, UNITACTION::damageMoveFall})) return;
    if (!bMove) {
        if (!bPlayerFind && !TargetOnFloor()) return;
        if (TargetInBlock() && OneOf(MainState, {UNITACTION::idle, UNITACTION::run})) {
            TryAttack();
            // The blast attack deactivates the zombie inside TryAttack without ever setting
            // bAttack, so both have to be tested before going on.
            if (bAttack || !gameObject()->activeSelf()) return;
        }
        const float x = UnitPos.x;
        // Sight counts only to the left; to the right the fixed range holds. A zombie at 10 with
        // Sight 3 notices targets from 7 to 16.
        if (!(x - Sight <= TargetX && TargetX <= x + kRightNotice)) {
            bMove = false;
            MoveStop();
            return;
        }
        bMove = true;
    }
    ChaseStep();
}

void UnitZombie::TryAttack() {
    if (AttackType == ZOMBIEATTACK::Run || !GetAttackDistEnter(TargetX, UnitPos.x)) return;
    switch (AttackType) {
    case ZOMBIEATTACK::Hand: return OnAttack_Hand();
    case ZOMBIEATTACK::Boom: return OnAttack_Boom(EquipWeapon == EnumList::EQUIPWEAPON::Gun_0 ? 0.3f : 0.2f);
    case ZOMBIEATTACK::Jump: return OnAttack_Jump();
    case ZOMBIEATTACK::JumpCutter: return OnAttack_JumpCutter();
    case ZOMBIEATTACK::Run: return;
    }
}

void UnitZombie::ChaseStep() {
    if (isClimb()) return;
    // From here on the hero remains a target even when he changes floors, until the zombie is
    // disabled.
    bPlayerFind = true;
    if (std::abs(UnitPos.x - TargetX) < 1.0f) bMove = false;  // near: next frame tests attack and notice again
    MainStateChange(UNITACTION::run, ANIMATIONLIST::baseAni);
    SetDIr(UnitPos.x > TargetX ? DIR::Left : DIR::Right);
    // The probe looks along Dir, so the turn above has to come first. At a wall the frame goes to
    // stepping up instead of walking.
    if (Front_Check(Dir) == UNITACTION::stop) {
        ClimbEnd_Check();
        return;
    }
    bFinishMode_Start = false;  // walking again closes the finishing window
    Move(Dir, MoveSpeed);
}

// Probes the wall ahead at three heights. Only a wall that is hit at the foot and clear at the top
// can be stepped up; whether the middle probe hits does not decide, though its hit then supplies
// wallX.
bool UnitZombie::ClimbEnd_Check() {
    bool foot = false;
    bool top = false;
    float wallX = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (!RayX(GetFrontRayPos(Dir, i), Dir, Size.x)) continue;
        wallX = RayHit.point.x;
        foot = foot || i == 0;
        top = top || i == 2;
    }
    if (!foot || top) return false;  // no wall, or too high to step up
    UnitPos.x = wallX;
    const float ledge = GetClimbEndY(EnumList::AXISTYPE::Local, FrontRayList[2]);
    OnClimbEnd(ledge - 0.25f, ledge, 1.0f, 0.25f);
    return true;
}

// Direction is measured from where the zombie stands, not from the start position passed in. A
// goal closer than 1e-5 gets a zero direction, which avoids dividing by a length near zero.
void UnitZombie::SetOrderMove(const glm::vec3& /*startPos*/, const glm::vec3& targetPos, const glm::vec3& speed) {
    const glm::vec3 way = targetPos - UnitPos;
    const float length = std::sqrt(way.x * way.x + way.y * way.y + way.z * way.z);
    OrderMoveDir = length < 1e-5f ? glm::vec3(0.0f) : way / length;
    OrderMoveSpeed = speed;
    OrderMovePos = targetPos;
    MainStateChange(UNITACTION::OrderMove, ANIMATIONLIST::baseAni);
}

// Steps each axis by itself. A way of (3, 4, 0) gives the direction (0.6, 0.8, 0), so a speed of 2
// on each axis moves 1.2 and 1.6 units per second. The order ends on the first frame that finds
// all three axes within 0.05, which is the one after the last step.
void UnitZombie::OrderMove() {
    bool arrived = true;
    for (int i = 0; i < 3; ++i) {
        const float left = OrderMovePos[i] - UnitPos[i];
        if (std::abs(left) <= 0.05f) continue;
        arrived = false;
        // A step never passes the goal, so a fast move cannot overshoot and walk away for good.
        const float step = OrderMoveDir[i] * OrderMoveSpeed[i] * Dt();
        UnitPos[i] = std::abs(step) >= std::abs(left) ? OrderMovePos[i] : UnitPos[i] + step;
    }
    if (!arrived) return;
    bMove = false;
    MainStateChange(UNITACTION::idle, ANIMATIONLIST::baseAni);
}

// ---------------------------------------------------------------- attacks

bool UnitZombie::GetAttackDistEnter(float targetX, float x) {
    // Almost on top of the target neither facing nor the ray matters.
    if (std::abs((x + 100.0f) - (TargetX + 100.0f)) < 0.3f) return true;
    const float s = x < TargetX ? 1.0f : -1.0f;
    const glm::vec3 origin{x - s, ShownPos().y + FrontRayList[1], ShownPos().z};
    // The ray has to hit something on the way toward the target, and it leaves its result in the
    // shared RayHit.
    if (!rt::Physics::Raycast(origin, {s, 0.0f, 0.0f}, kReachRay, ~Info::CollType_IgnoreRay(), RayHit)) return false;
    // Reach counts only on the side he faces. At 10 with an AttackDist of 1.5 he reaches from 10
    // to just under 11.5 facing right, and from 8.5 to 10 facing left.
    if (Dir == DIR::Right) return x <= targetX && targetX < x + AttackDist;
    return x - AttackDist <= targetX && targetX <= x;
}

bool UnitZombie::CanAttack() const {
    return !OneOf(MainState, {UNITACTION::death, UNITACTION::stop}) && !bAttack;
}

// The common opening of the hand and jump attacks. Callers schedule their lunge and hit only when
// it returns true, so an attack already running is not doubled. bAttack also keeps Update from
// chasing until it is cleared.
bool UnitZombie::OnAttack() {
    if (!CanAttack()) return false;
    bAttack = true;
    bAttackMove = false;
    KX_StopCoroutine(co_Attack);
    PlayAni("attack01", 0, 0.0f);
    co_MainChange = KX_StartCoroutine(IE_MainStateChange(UNITACTION::idle, 1.0f));
    co_Attack = KX_StartCoroutine(IE_AttackState(false, 0.0f, 1.0f));
    return true;
}

void UnitZombie::OnAttack_Hand() {
    if (OnAttack()) OnHit(0.1f);
}

void UnitZombie::OnAttack_Jump() {
    if (!OnAttack()) return;
    // The lunge and the first hit test share a delay on purpose: the test gives up as soon as
    // bAttackMove is false, so the lunge has to be under way by then.
    OnAttackMove(0.2f, 0.4f);
    OnHit(0.2f);
}

void UnitZombie::OnAttack_JumpCutter() {
    if (!OnAttack()) return;
    OnAttackMove(0.0f, 0.2f);
    OnHit(0.0f);
}

// The zombie dies by its own blast, with the usual pay-out. Its position is read first, because
// DamageKill puts it away.
void UnitZombie::OnAttack_Boom(float power) {
    if (!CanAttack()) return;
    const glm::vec3 at = ShownPos();
    Manager* manager = Manager::Instance();
    DamageKill();
    manager->OnCameraShake(EnumList::CAMERASHAKE::strong, true);
    auto* blast = PoolManager::Instance()->Show_ObjectPool_Obj<DamageCollBox>("SkillMesh_ZombieBoom_0" + std::to_string(BoomNum), at);
    if (!blast) return;
    // After the hero's armor the blast takes `power` of his health, plus up to 10.
    const UnitPlayer* hero = manager->sc_Player.get();
    // Def is added so that the armor takes it off again. With Def 5, Hp 100 and power 0.2 this is
    // 25, and the blast is set to 25 and 35. Without a hero it is 0 and 10.
    const int p = hero ? hero->Def + static_cast<int>(static_cast<float>(hero->Hp) * power) : 0;
    blast->Set(0.1f, p, p + 10);
}

void UnitZombie::OnAttackMove(float delay, float stopTime) {
    if (bAttackMove) return;
    KX_StopCoroutine(co_AttackMove);
    co_AttackMove = KX_StartCoroutine(IE_AttackMove(delay, stopTime));
}

// Only opens the lunge once the delay is over; the movement itself is done frame by frame in
// run_AttackMove. At a speed of 2, a stop time of 0.4 carries the zombie about 0.8 units.
rt::Co UnitZombie::IE_AttackMove(float delay, float stopTime) {
    co_await rt::WaitForSeconds{delay};
    if (!Active(*this)) co_return;
    bAttackMove = true;
    AttackMoveTime = 0.0f;
    AttackMoveStopTime = stopTime;
}

void UnitZombie::run_AttackMove() {
    if (!bAttackMove) return;
    // A wall ends the lunge; it would otherwise never finish and keep the hit test waiting.
    if (Front_Check(Dir) == UNITACTION::stop) {
        bAttackMove = false;
        return;
    }
    AttackMoveTime += Dt();
    Move(Dir, AttackMoveSpeed);
    if (AttackMoveTime >= AttackMoveStopTime) bAttackMove = false;
}

void UnitZombie::OnHit(float delay) { KX_StartCoroutine(IE_OnHit(delay)); }

// A hand attack tests the hero once. A lunge repeats the test every 0.05 seconds until it hits him
// or the lunge ends, so he is struck at most once per attack. NPCs are tested a single time
// afterwards, from where the attack point is then.
rt::Co UnitZombie::IE_OnHit(float delay) {
    co_await rt::WaitForSeconds{delay};
    Manager* manager = Manager::Instance();
    const bool lunges = AttackType == ZOMBIEATTACK::Jump || AttackType == ZOMBIEATTACK::JumpCutter;
    while (Active(*this) && manager->sc_Player) {
        const glm::vec3 point = tm_AttackPoint ? tm_AttackPoint->position() : ShownPos();
        const auto hero = manager->GetPlayerCollBoxSize();
        if (Info::GetBoxColl({point.x - AttackBoxSize.x, point.y - AttackBoxSize.y},
                             {point.x + AttackBoxSize.x, point.y + AttackBoxSize.y}, {hero[0], hero[1]},
                             {hero[2], hero[3]})) {
            manager->Damage(RollPower(), Dir, false);
            break;
        }
        if (!lunges || !bAttack || !bAttackMove) break;
        co_await rt::WaitForSeconds{0.05f};
    }
    if (Active(*this)) HitTargets();
}

void UnitZombie::HitTargets() {
    Manager* manager = Manager::Instance();
    const glm::vec3 point = tm_AttackPoint ? tm_AttackPoint->position() : ShownPos();
    const glm::vec2 a0{point.x - AttackBoxSize.x, point.y - AttackBoxSize.y};
    const glm::vec2 a1{point.x + AttackBoxSize.x, point.y + AttackBoxSize.y};
    for (const NPCTYPE side : kSides) {
        // From the end: an NPC that dies leaves its list.
        for (int i = manager->GetNpcCount(side) - 1; i >= 0; --i) {
            // One hit may remove more than one NPC, so the index is checked against the list
            // again.
            if (i >= manager->GetNpcCount(side)) continue;
            const auto box = manager->GetCollBoxSize(side, i);
            if (Info::GetBoxColl(a0, a1, {box[0], box[1]}, {box[2], box[3]}))
                manager->NpcDamage(side, i, RollPower(), Dir, false);
        }
    }
}

// The upper bound of the whole-number Range is exclusive, hence the added 1: powers 5 to 8 roll 5,
// 6, 7 or 8.
int UnitZombie::RollPower() const { return rt::Random::Range(Power_Min, Power_Max + 1); }

// ---------------------------------------------------------------- taking damage

void UnitZombie::Damage(float targetX, int damage, float stopDelay) {
    if (!Active(*this)) return;  // a timed hit that comes after the zombie went
    UnitBase::Damage(damage + WeakPoint_Damage, StunActive ? stopDelay : 0.0f);
    Manager* manager = Manager::Instance();
    const glm::vec3 shown = ShownPos();
    if (!isLife()) {
        Death();
    } else {
        manager->OnCameraShake(0.01f, 0.3f, false);
        if (FinishMode_Check()) manager->Icons().ShowFinishHintIcon(Tm, Size.y, 6.0f);
        ui_HpUpdate();
    }
    manager->Icons().ShowIconDamage({shown.x, shown.y + 0.7f * Size.y, shown.z}, damage);
    bMove = true;
    PoolFx("fx_damage01", shown, targetX < UnitPos.x ? DIR::Left : DIR::Right);
}

// A zombie without stun hands the base a callback that returns it to idle; the others use the
// plain knockback.
void UnitZombie::OnDamageMove(float targetPosX, float speed) {
    if (StunActive) return UnitBase::OnDamageMove(targetPosX, speed);
    UnitBase::OnDamageMove(targetPosX, speed, [this] { NoStun_DamageMoveEvent(); });
}

void UnitZombie::NoStun_DamageMoveEvent() { MainStateChange(UNITACTION::idle, ANIMATIONLIST::baseAni); }

void UnitZombie::OnFireDamage(int power, float delay) {
    KX_StopCoroutine(co_FIreDamage);
    co_FIreDamage = KX_StartCoroutine(IE_FireDamage(power, delay));
}

// Burns without a limit until the zombie dies or is put away, and a new fire replaces the old one.
// The effect is attached after the life test, so the killing tick adds none.
rt::Co UnitZombie::IE_FireDamage(int power, float delay) {
    while (true) {
        co_await rt::WaitForSeconds{delay};
        if (!Active(*this)) co_return;
        Damage(Manager::Instance()->GetPlayerPosX(), power, 0.0f);
        if (!Active(*this) || !isLife()) co_return;
        LinkFx("fx_FireDamage_01");
    }
}

// Begins a fresh count. LightingDamage alone restarts the timer but keeps the ticks already spent,
// so after four of them two more follow.
void UnitZombie::OnLightingDamage(int damage, float delay, float stun) {
    LightingDamageNum = 0;
    LightingDamage(damage, delay, stun);
}

void UnitZombie::LightingDamage(int damage, float delay, float stun) {
    KX_StopCoroutine(co_LightingDamage);
    co_LightingDamage = KX_StartCoroutine(IE_LightingDamage(damage, delay, stun));
}

rt::Co UnitZombie::IE_LightingDamage(int damage, float delay, float stun) {
    while (true) {
        co_await rt::WaitForSeconds{delay};
        if (!Active(*this)) co_return;
        ++LightingDamageNum;
        LinkFx("fx_ElectricDamage_02");
        Damage(Manager::Instance()->GetPlayerPosX(), damage, stun);
        if (LightingDamageNum >= kLightingTicks) co_return;
    }
}

void UnitZombie::OnElectricDamage(int power, float delay) {
    // A zombie that is already stopped is skipped, so staying in the current does not hit it anew
    // until the stop is over.
    if (!StunActive || MainState == UNITACTION::stop || !Active(*this)) return;
    const glm::vec3 shown = ShownPos();
    PoolFx("fx_ElectricDamage_01", {shown.x, shown.y + 0.5f * Size.y, shown.z}, Dir);
    // Goes to the base directly, past the weak point, the damage number and the death test of
    // Damage above.
    UnitBase::Damage(power, delay);
}

void UnitZombie::DamageKill() {
    // Dead is having died: an electric floor can leave a zombie at 0 hit points still walking.
    if (MainState == UNITACTION::death || !Active(*this)) return;
    UnitBase::Damage(CurrentHp + 1, 0.0f);
    Death();
}

// A later call replaces the pending one, so the newest delay counts. The zombie may be gone when
// it runs out, which is why the coroutine tests again.
void UnitZombie::DamageKill(float delay) {
    if (MainState == UNITACTION::death) return;
    KX_StopCoroutine(co_Kill);
    co_Kill = KX_StartCoroutine(IE_DamageKill(delay));
}

rt::Co UnitZombie::IE_DamageKill(float delay) {
    co_await rt::WaitForSeconds{delay};
    if (Active(*this)) DamageKill();
}

// Callbacks, pay-out and effect come while the zombie is still active and in the roster;
// deactivating it then leads to OnDisable, which removes it there and hides its bar. The first
// line turns away a second call once the zombie is dead or put away.
void UnitZombie::Death() {
    if (MainState == UNITACTION::death || !Active(*this)) return;  // pays out once
    Sound::Instance()->Play(Sound::SOUNDMENU::Death_Zombie_0);
    // A callback may add another; those wait for no second death.
    const std::vector<Delegate_Void> callbacks = std::exchange(Event_Death, {});
    for (const Delegate_Void& callback : callbacks)
        if (callback) callback();
    PayOut();
    KX_StopCoroutine(co_Death);
    PoolFx("fx_death01", ShownPos(), Dir == DIR::Left ? DIR::Right : DIR::Left);
    Manager* manager = Manager::Instance();
    gameObject()->SetActive(false);
    manager->OnCameraShake(0.03f, 0.3f, true);
    MainStateChange(UNITACTION::death, ANIMATIONLIST::baseAni);
}

void UnitZombie::PayOut() {
    Manager* manager = Manager::Instance();
    const glm::vec3 shown = ShownPos();
    const glm::vec3 p{shown.x, shown.y + 0.7f * Size.y, shown.z};
    int money = 1;
    // Dying inside the finishing window pays 10 instead of 1, plus the cash count set by the
    // finishing strength.
    if (bFinishMode_Start) {
        bFinishMode_Start = false;
        manager->Icons().ShowIconCash(p, FinishDeath_CashCount);
        money = 10;
    }
    manager->Icons().ShowIconMoney(p, money);
    manager->AddStageKill();
}

// ---------------------------------------------------------------- the finishing window

bool UnitZombie::FinishMode_Check() const {
    return bFinishMode && !bFinishMode_Start && CurrentHp <= FinishModeStartHp;
}

void UnitZombie::OnFinishModeStart() {
    bFinishMode_Start = true;
    // A pending return to idle from an attack would otherwise cut the five seconds short. The end
    // of the stop does not close the window itself; the first walking step or the pay-out does.
    KX_StopCoroutine(co_MainChange);
    MainStateChange(UNITACTION::stop, ANIMATIONLIST::finish01_start);
    Manager::Instance()->Icons().ShowFinishIcon(Tm, Size.y, 5.0f);
    co_MainChange = KX_StartCoroutine(IE_MainStateChange(UNITACTION::idle, 5.0f));
}

// ---------------------------------------------------------------- spawns and lures

void UnitZombie::OnSpawn(float delay, ANIMATIONLIST spawnAni) {
    Tm->SetRotation(Info::GetRotationDir(DIR::Right));  // the model only; Dir stays
    MainStateChange(UNITACTION::stop, spawnAni);
    PlayAni("spawn01", 0, 0.0f);
    KX_StopCoroutine(co_MainChange);
    co_MainChange = KX_StartCoroutine(IE_MainStateChange(UNITACTION::idle, delay));
}

void UnitZombie::SetItemSiren(float x, float time) {
    // With a lure already active only a nearer one takes over. For a zombie at 10 lured to 14, a
    // siren at 13 wins and one at 6, equally far, is ignored.
    if (bItemSiren && std::abs(x - UnitPos.x) >= std::abs(TargetX - UnitPos.x)) return;
    TargetX = x;
    bItemSiren = true;
    KX_StopCoroutine(co_ItemActive);
    co_ItemActive = KX_StartCoroutine(IE_ItemActive(EnumList::ITEMLIST::siren, false, time));
}

void UnitZombie::SetItemSirenEnd() {
    KX_StopCoroutine(co_ItemActive);
    bItemSiren = false;
}

rt::Co UnitZombie::IE_ItemActive(EnumList::ITEMLIST type, bool state, float delay) {
    co_await rt::WaitForSeconds{delay};
    if (Active(*this) && type == EnumList::ITEMLIST::siren) bItemSiren = state;
}

// ---------------------------------------------------------------- effects and the health bar

void UnitZombie::LinkFx(const char* name) {
    if (rt::GameObject* fx = AttachPoolFx(name)) AddLinkFx(fx);
}

void UnitZombie::AddLinkFx(rt::GameObject* fx) { go_LinkFxList.emplace_back(fx); }

// Gives borrowed effects back under the pool's unit root, since they would otherwise stay children
// of the zombie and ride along in its next life. Effects destroyed meanwhile are skipped.
void UnitZombie::HideLinkFx() {
    if (go_LinkFxList.empty()) return;
    rt::Transform* unitRoot = PoolManager::Instance()->tm_Unit.get();
    for (const rt::Ref<rt::GameObject>& fx : go_LinkFxList) {
        if (!fx) continue;
        fx->SetActive(false);
        fx->transform()->SetParent(unitRoot);
    }
    go_LinkFxList.clear();
}

void UnitZombie::ui_HpUpdate() {
    Manager* manager = Manager::Instance();
    if (!manager->sc_Player || std::abs(GetDist(manager->GetPlayerPosX())) > kHpBarReach) return;
    FloatingIcons& icons = manager->Icons();
    // A negative index means that he holds no bar. If none is handed out, the next hit near the
    // hero tries again.
    if (sc_HpBar < 0) sc_HpBar = icons.HpInit(Tm, Size.y + 0.1f);
    if (sc_HpBar >= 0) icons.HpUpdate(sc_HpBar, Tm, Size.y + 0.1f, HpAmount * static_cast<float>(CurrentHp));
}

void UnitZombie::HpBarHide() {
    if (sc_HpBar < 0) return;
    // The index is forgotten as it is handed back, so a second call does nothing and a later hit
    // cannot write to a bar he no longer holds.
    Manager::Instance()->Icons().HpHide(std::exchange(sc_HpBar, -1));
}

// ---------------------------------------------------------------- content

void UnitZombie::Describe(rt::TypeDescription<UnitZombie>& t) {
    t.Base<UnitBase>();
    // The strings are the keys that content uses, apart from the member names. Hit points, power
    // and speed are left out here because SetInfo works them out, and for blast zombies Start
    // replaces the BoomNum read from content.
    t.Field("AttackType", &UnitZombie::AttackType)
        .Field("Sight", &UnitZombie::Sight)
        .Field("AttackDist", &UnitZombie::AttackDist)
        .Field("tm_AttackPoint", &UnitZombie::tm_AttackPoint)
        .Field("StunActive", &UnitZombie::StunActive)
        .Field("ZombieStrong", &UnitZombie::ZombieStrong)
        .Field("EquipWeapon", &UnitZombie::EquipWeapon)
        .Field("BoomNum", &UnitZombie::BoomNum);
}
