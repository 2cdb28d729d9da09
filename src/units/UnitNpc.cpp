/*
 * Steers a computer-run human by turning a few ray probes and distances into the same jumps, moves
 * and attacks the hero uses. Each frame passes through gates for death, the manager's switch and
 * the window, then probes the way ahead, looks for a gap, picks something to attack and walks, and
 * ends in the hero's frame, which applies physics and shows the result. The probes and sights
 * write one shared RayHit, so a result has to be read before the next ray is cast. Hits, burns and
 * falls out of the world all meet in Death, which takes a different course for each side.
 */
#include "units/UnitNpc.hpp"

#include "core/FloatingIcons.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "core/Stat.hpp"
#include "core/UnitRoster.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Random.hpp"
#include "platform/time/Waits.hpp"
#include "units/UnitAnimation.hpp"
#include "units/UnitStates.hpp"
#include "world/ItemAttach.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

using unit_states::OneOf;
using DIR = EnumList::DIR;
using UNITACTION = EnumList::UNITACTION;
using NPCTYPE = EnumList::NPCTYPE;

constexpr int kNpcGun = 2;              // every NPC fires the rifle from its first gun button
constexpr float kFrontReach = 0.4f;     // the wall and bump probes
constexpr float kHammerReach = 0.4f;    // a target this near gets the hammer
constexpr float kShootReach = 1.5f;     // plus RandomAttackDist
constexpr float kFollowStop = 1.0f;     // a follower stops this near the hero
constexpr float kEnemyStop = 0.5f;      // a hostile NPC stops this near its target
constexpr float kHpBarReach = 3.0f;     // the health bar shows while the hero is this near

glm::vec3 Toward(DIR dir) { return {static_cast<float>(Info::GetRaydirInt(dir)), 0.0f, 0.0f}; }

// Equal positions count as right.
DIR SideOf(float x, float from) { return x < from ? DIR::Left : DIR::Right; }

}  // namespace

// ---------------------------------------------------------------- life cycle

void UnitNpc::OnEnable() {
    UnitPlayer::OnEnable();
    Manager* manager = Manager::Find();
    if (!manager) return;
    // The side is remembered, not asked for again later, so the unit leaves the list it joined
    // even if bEnemy changes in between.
    listedOn_ = Side();
    manager->Units().AddNpc(*listedOn_, this);
    TargetTag = bEnemy ? NPCTYPE::All : NPCTYPE::Enemy;
    // Pooled copies made while the game loads are put away at once: only an NPC coming into play
    // draws its reach (and leaves the game's random numbers as they were until then).
    if (manager->isGamePlay()) RandomAttackDist = rt::Random::Range(0.1f, 1.0f);
    if (!bNpcInit) WeaponModels_Init();
    // A burn left from an earlier use of this pooled object must not go on in the new one.
    KX_StopCoroutine(co_FIreDamage);
    // The logical position is taken from the transform, where the unit was placed. OldPosX starts
    // equal to it, so the gap check waits for the first step.
    SetUnitPos(transform()->position());
    OldPosX = UnitPos.x;
}

void UnitNpc::WeaponModels_Init() {
    // Set before the component is looked up, so an NPC without an ItemAttach is not searched again
    // at each enable.
    bNpcInit = true;
    ItemAttach* weapons = GetComponent<ItemAttach>();
    if (!weapons) return;
    // Every survivor and gunman carries the rifle and the revolver.
    weapons->Init(0, kNpcGun, 1, 1);
    weapons->SetDummyGunEquip(EnumList::EQUIPWEAPON::Gun_0, kNpcGun);
}

void UnitNpc::OnDisable() {
    // Also runs while a scene unloads or the game quits: never bring a manager back to life.
    if (!Manager::Find()) return;
    HpBarHide();
    LeaveList();
}

// Emptying listedOn_ makes a second call do nothing. A hostile NPC leaves once at its death and
// comes through here again when it is disabled.
void UnitNpc::LeaveList() {
    const auto side = std::exchange(listedOn_, std::nullopt);
    if (Manager* manager = Manager::Find(); manager && side) manager->Units().DelNpc(*side, this);
}

void UnitNpc::SetNpcState(bool attack, bool hammer, bool jump, bool climb) {
    bAttack = attack;
    bHammer = hammer;
    bJump = jump;
    bClimb = climb;
}

// Hit points are refilled to the new maximum. HpAmount is the share of the health bar per hit
// point: with Hp 200 it is 0.005, so 50 points left show as 0.25. A maximum of 0 gives 0 instead
// of a division by zero.
void UnitNpc::SetArmorStat(int /*armorNum*/, const StatArray& stat) {
    // No HUD and no armor effect: NPCs neither heal nor reload by themselves.
    Hp = CurrentHp = static_cast<int>(stat[0]);
    Def = static_cast<int>(stat[1]);
    Armor().AutoHeal = static_cast<int>(stat[2]);
    HpAmount = Hp > 0 ? 1.0f / static_cast<float>(Hp) : 0.0f;
}

// ---------------------------------------------------------------- frame

void UnitNpc::Update() {
    // The dead only settle; stopping one would stand it up again.
    if (MainState == UNITACTION::death) return UnitPlayer::Update();
    if (!Manager::Instance()->GetNpcActive()) return MoveStop();
    if (!run_Window()) return;
    // Probing and attacking start only from the ground states. The attack comes before the walk,
    // so an attack begun in this frame already holds the unit still below.
    if (OneOf(MainState, {UNITACTION::idle, UNITACTION::run})) {
        const UNITACTION front = run_NpcFront_Check();
        run_NpcJump_Check();
        run_Attack();
        if (MainState == UNITACTION::climb_ing) OnJump(Dir);
        if (front == UNITACTION::stop) return PlayerFrame();
    } else if (MainState == UNITACTION::climb_ing) {
        // Jumping toward the faced wall while holding it means one climbing step up. The step ends
        // by probing the wall again, and if that leaves the unit holding on, the next frame takes
        // another step.
        OnJump(Dir);
    }
    // The qualified name matters: plain bAttack is the permission here, and testing it would keep
    // an NPC that may attack from ever walking.
    if (UnitBase::bAttack)
        MoveStop();
    else if (bEnemy)
        EnemyMove();
    else
        NpcMove();
    PlayerFrame();
}

// Knock-back goes first, since the hero's frame writes the shown position and would otherwise show
// the slide one frame late.
void UnitNpc::PlayerFrame() {
    run_DamageMove();
    UnitPlayer::Update();
}

bool UnitNpc::run_Window() {
    const float heroX = Manager::Instance()->GetPlayerPosX();
    // With StopDist 5 and the hero at x 10, an NPC at 14.9 acts and one at 15 waits. Damage reads
    // the flag too, so a waiting NPC cannot be hurt.
    bUpdate = UnitPos.x < heroX + StopDist;
    if (bUpdate) return true;
    MoveStop();
    if (heroX > UnitPos.x + Info::ZombieHideDist) gameObject()->SetActive(false);
    return false;
}

UNITACTION UnitNpc::run_NpcFront_Check() {
    // The highest probe tells a wall from a bump. A wall that may not be climbed ends the walk for
    // this frame, because Update skips the move on stop.
    if (RayX(GetFrontRayPos(Dir, 4), Dir, kFrontReach)) {
        if (!(HitTagged("CLIMB") && bClimb)) {
            MoveStop();
            return UNITACTION::stop;
        }
        OnJump(Dir);  // onto the wall, to climb it by the hero's rules
    }
    if (RayX(GetFrontRayPos(Dir, 1), Dir, kFrontReach)) OnJump(Dir);  // over a low bump
    return UNITACTION::run;
}

void UnitNpc::run_NpcJump_Check() {
    // Without a change in x the ground ahead is the same, so a standing unit casts no ray and does
    // not hop on the spot.
    if (UnitPos.x == OldPosX) return;
    OldPosX = UnitPos.x;
    const float ahead = 0.2f * static_cast<float>(Info::GetRaydirInt(Dir));
    // The ray starts 0.1 above the feet and reaches 0.2 below them. With the feet at y 1.0 it ends
    // at 0.8: a step down of 0.15 still counts as floor, a drop of 0.3 as a gap.
    if (RayY({UnitPos.x + ahead, UnitPos.y + 0.1f, UnitPos.z}, -1.0f, 0.3f)) return;
    if (bJump)
        OnJump(Dir);
    else
        MoveStop();
}

// ---------------------------------------------------------------- fighting

void UnitNpc::run_Attack() {
    Guns().GunNum[0] = kNpcGun;
    const float range = Stat::GetGunDist(kNpcGun, DIR::Right);
    // From its middle rather than its back edge, so that a hostile NPC, which stands on a layer
    // its own sight looks at, does not see itself.
    glm::vec3 origin = GetFrontRayPos(Dir, 2);
    origin.x = UnitPos.x;
    Sighting found;
    for (const DIR side : {DIR::Left, DIR::Right}) {
        Look(origin, side, range, ~Info::CollType_IgnoreRay(), "Enemy", true, found);
        if (bEnemy) Look(origin, side, range, Info::CollType_IgnoreRay(), "Human", false, found);
    }
    // The hammer comes before the gun and does not need the attack permission. With nothing in
    // sight nearest stays at 10, beyond the longest shooting reach of 1.0 + 1.5, so neither branch
    // fires.
    if (found.nearest < kHammerReach && bHammer) return OnHammer();
    if (!bAttack || found.nearest >= RandomAttackDist + kShootReach) return;
    if (found.enemy)
        Attack(0, DIR::None);
    else
        NpcAttack(found.side);
}

void UnitNpc::Look(const glm::vec3& origin, DIR side, float range, int mask, const char* tag, bool enemy,
                   Sighting& found) {
    // Only the first hit on the mask counts, so anything else on those layers standing nearer
    // hides the target. On equal distances the earlier find stays.
    if (!rt::Physics::Raycast(origin, Toward(side), range, mask, RayHit) || !HitTagged(tag)) return;
    if (RayHit.distance >= found.nearest) return;
    found.nearest = RayHit.distance;
    found.side = RayHit.gameObject()->transform()->position().x > UnitPos.x ? DIR::Right : DIR::Left;
    found.enemy = enemy;
}

void UnitNpc::NpcAttack(DIR dir) {
    if (!OneOf(MainState, {UNITACTION::none, UNITACTION::idle, UNITACTION::run, UNITACTION::walk}) ||
        UnitBase::bAttack)
        return;
    // The pending end of an older attack would otherwise cut this one short.
    KX_StopCoroutine(co_Attack);
    const int gun = Guns().GunNum[0];
    const std::string fx = "ShowFx_attack_w" + std::to_string(gun);
    // Standing, the whole body plays the shot and turns to the target. Running, the shot plays on
    // its own layer at full weight over the running body.
    if (MainState == UNITACTION::idle) {
        SetAttackState(true, 0.0f);
        ShowFx(fx + "_idle", DIR::Right);
        PlayAni("idle_attack01", 0, 0.0f);
        transform()->SetRotation(Info::GetRotationDir(dir));  // the model turns, its facing stays
    } else {
        SetAttackState(true, 1.0f);
        ShowFx(fx, dir);
        if (sc_UnitAnimation) sc_UnitAnimation->PlayAttack(dir == DIR::Right ? "attack01" : "attackback01");
    }
    if (gun == 0 || gun == kNpcGun) OneHit(dir);
    // The attack state lasts for the gun's delay. Until it ends Update keeps the unit standing and
    // this method refuses another shot.
    co_Attack = KX_StartCoroutine(IE_AttackState(false, 0.0f, Guns().GunDelay[0]));
}

void UnitNpc::OneHit(DIR dir) {
    if (!gameObject()->activeInHierarchy()) return;
    const int gun = Guns().GunNum[0];
    const float aimY = tm_AimPoint ? tm_AimPoint->position().y : ShownPos().y;
    if (!rt::Physics::Raycast({UnitPos.x, aimY, UnitPos.z}, Toward(dir), Stat::GetGunDist(gun, dir),
                              Info::CollType_IgnoreRay(), RayHit) ||
        !HitTagged("Human"))
        return;
    // Unlike the hero's shots, the top of the power range is never rolled.
    const int power = rt::Random::Range(Guns().Power_Min_[0], Guns().Power_Max_[0]);
    // A human with a UnitNpc is a survivor and takes the hit itself; any other is the hero, who is
    // hurt through the manager.
    if (auto* npc = RayHit.gameObject()->GetComponent<UnitNpc>())
        npc->Damage(power, Dir, false);
    else
        Manager::Instance()->Damage(power, Dir, false);
}

// ---------------------------------------------------------------- walking

float UnitNpc::EnemyMove() {
    const Manager* manager = Manager::Instance();
    const float x = UnitPos.x;
    std::optional<float> target;
    // Only targets on the same floor count, and the nearest by x wins. From x 6, a hero at 3 is 3
    // away and a survivor at 8 is 2 away, so it walks right to the survivor. A tie keeps the hero.
    if (manager->sc_Player && manager->GetPlayerFloorNum() == FloorNum) target = manager->GetPlayerPosX();
    for (int i = 0; i < manager->GetNpcCount(NPCTYPE::Human); ++i) {
        if (manager->GetNpcFloorNum(NPCTYPE::Human, i) != FloorNum) continue;
        const float npcX = manager->GetNpcPosX(NPCTYPE::Human, i);
        if (!target || std::abs(npcX - x) < std::abs(*target - x)) target = npcX;
    }
    if (!target && MoveType != DIR::None) return Move(MoveType);
    if (!target || std::abs(*target - x) <= kEnemyStop) {
        MoveStop();
        return 0.0f;
    }
    return Move(SideOf(*target, x));
}

float UnitNpc::NpcMove() {
    if (MoveType == DIR::None) {
        MoveStop();
        return 0.0f;
    }
    if (MoveType != DIR::Follow) return Move(MoveType);
    const float heroX = Manager::Instance()->GetPlayerPosX();
    const bool airborne = OneOf(MainState, {UNITACTION::jump, UNITACTION::fall});
    // In the air a follower keeps steering even this near the hero.
    if (std::abs(heroX - UnitPos.x) <= kFollowStop && !airborne) {
        MoveStop();
        return 0.0f;
    }
    return Move(SideOf(heroX, UnitPos.x));
}

// ---------------------------------------------------------------- damage

void UnitNpc::Damage(int damage, DIR targetDir, bool /*ignore*/) {
    if (!bUpdate || !isLife()) return;
    // Armor can swallow a hit whole, as there is no least damage: with Def 3 a hit of 10 takes 7
    // and a hit of 2 takes nothing. Quick hits in a row all count.
    CurrentHp -= std::max(damage - Def, 0);
    ui_HpUpdate();
    if (!isLife()) return Death();
    PoolFx(targetDir == DIR::Right ? "fx_ChrDamage_01" : "fx_ChrDamage_02", ShownPos(), Dir);
}

void UnitNpc::Death() {
    // A survivor's death is the hero's: the stage is lost.
    if (!bEnemy) return UnitPlayer::Death();
    // A second call would count the kill twice.
    if (MainState == UNITACTION::death) return;
    Sound::Instance()->Play(Sound::SOUNDMENU::Death_Pc);
    CurrentHp = 0;
    KX_StopCoroutine(co_FIreDamage);
    HpBarHide();
    // Leaving at once, not when the body is hidden, takes the dead out of the manager's counts and
    // positions.
    LeaveList();
    MainStateChange(UNITACTION::death, ANIMATIONLIST::baseAni);
    Manager::Instance()->AddStageKill();
    KX_StopCoroutine(co_Death);
    co_Death = KX_StartCoroutine(IE_Hide(kFoeDeathTime));
}

void UnitNpc::ui_HpUpdate() {
    Manager* manager = Manager::Instance();
    if (!manager->sc_Player || std::abs(GetDist(manager->GetPlayerPosX())) > kHpBarReach) return;
    FloatingIcons& icons = manager->Icons();
    // The bar is borrowed at the first hit near the hero. When none is given the index stays
    // negative and the next hit asks again.
    if (sc_HpBar < 0) sc_HpBar = icons.NpcHpInit(Tm, Size.y + 0.1f);
    if (sc_HpBar >= 0) icons.NpcHpUpdate(sc_HpBar, Tm, Size.y + 0.1f, HpAmount * static_cast<float>(CurrentHp));
}

void UnitNpc::HpBarHide() {
    if (sc_HpBar < 0) return;
    Manager::Instance()->Icons().NpcHpHide(std::exchange(sc_HpBar, -1));
}

void UnitNpc::OnFireDamage(int power, float delay) { co_FIreDamage = KX_StartCoroutine(IE_FireDamage(power, delay)); }

// The first tick comes after one delay, and armor is taken off each tick. The check after the wait
// ends the burn once the unit is dead or put away.
rt::Co UnitNpc::IE_FireDamage(int power, float delay) {
    while (true) {
        co_await rt::WaitForSeconds{delay};
        if (!gameObject()->activeInHierarchy() || !isLife()) co_return;
        Damage(power, Dir, false);
        AttachPoolFx("fx_FireDamage_01");
    }
}

void UnitNpc::Describe(rt::TypeDescription<UnitNpc>& t) {
    t.Base<UnitPlayer>();
    t.Field("Sight", &UnitNpc::Sight)
        .Field("bUpdate", &UnitNpc::bUpdate)
        .Field("MoveType", &UnitNpc::MoveType)
        .Field("bEnemy", &UnitNpc::bEnemy)
        .Field("bAttack", &UnitNpc::bAttack)
        .Field("bHammer", &UnitNpc::bHammer)
        .Field("bJump", &UnitNpc::bJump)
        .Field("bClimb", &UnitNpc::bClimb)
        .Field("bNpcInit", &UnitNpc::bNpcInit)
        .Field("sc_HpBar", &UnitNpc::sc_HpBar)
        .Field("HpAmount", &UnitNpc::HpAmount)
        .Field("OldPosX", &UnitNpc::OldPosX)
        .Field("StopDist", &UnitNpc::StopDist)
        .Field("RandomAttackDist", &UnitNpc::RandomAttackDist);
}
