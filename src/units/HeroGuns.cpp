/*
 * Keeps the numbers and ammunition of two gun buttons for a unit and carries a shot from the
 * button to the damage. Attack checks the unit's state, spends a bullet, finds a side by raycast,
 * shows the fire pose, and then either sends a launcher shell or strikes targets from the unit's
 * near lists. The coroutine kept in the unit's co_Attack spaces shots by the gun's delay. The
 * unit's RayHit is shared by aim, spark and launcher flash, so the order of probes matters. HUD
 * and icon calls for ammunition are kept to the hero.
 */
#include "units/HeroGuns.hpp"

#include "core/FloatingIcons.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "core/StageHud.hpp"
#include "core/Stat.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Random.hpp"
#include "units/Item_Boom.hpp"
#include "units/UnitAnimation.hpp"
#include "units/UnitNpc.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitStates.hpp"
#include "units/UnitZombie.hpp"
#include "world/PoolManager.hpp"

#include <algorithm>
#include <cmath>

namespace {

using DIR = EnumList::DIR;
using UNITACTION = EnumList::UNITACTION;

constexpr float kAimReach = 5.0f;    // the aim sees this far to either side
// Has to stay above kAimReach: GetAttackDir tells an empty side from a found one by that
// comparison.
constexpr float kNoTarget = 10.0f;   // the aim's distance on a side where it saw nobody
constexpr float kSparkReach = 2.5f;  // a shot's spark shows on what it meets this close
constexpr int kLauncher = 5;

// Every number but 1 falls to slot 0, so the result is a valid index for the two-entry arrays.
std::size_t Slot(int button) { return button == 1 ? 1 : 0; }

int RayMask() { return ~Info::CollType_IgnoreRay(); }

bool Targeted(const rt::GameObject* go, EnumList::NPCTYPE tag) {
    if (!go) return false;
    const bool enemy = go->CompareTag("Enemy"), human = go->CompareTag("Human");
    switch (tag) {
    case EnumList::NPCTYPE::Enemy: return enemy;
    case EnumList::NPCTYPE::Human: return human;
    case EnumList::NPCTYPE::All: return enemy || human;
    default: return false;
    }
}

// Gun numbers whose shot takes every enemy on the side, not the nearest only.
bool AllOnSide(int gun) { return gun == 1 || gun == 3 || gun == 4 || gun == 6; }

}  // namespace

void HeroGuns::SetGunStat(int button, int gunNum, const StatArray& stat) {
    const std::size_t k = Slot(button);
    GunNum[k] = gunNum;
    Power_Min_[k] = static_cast<int>(stat[0]);
    Power_Max_[k] = static_cast<int>(stat[1]);
    GunDelay[k] = stat[2];
    BulletCount[k] = static_cast<int>(stat[3]);
    // Setting a gun also fills it; what was left of the earlier ammunition on this button is
    // dropped.
    CurrentBulletCount[k] = BulletCount[k];
    GunStun[k] = stat[4];
    ShotCount = Magazine = CurrentMagazine = 1;
    if (!unit_.IsHero()) return;
    StageHud& hud = Manager::Instance()->Hud();
    hud.Bullet_Init(static_cast<int>(k), BulletCount[k]);
    hud.SetMagazine(0, 0);
}

// ---------------------------------------------------------------- firing

void HeroGuns::Attack(int button, DIR dir) {
    // He cannot fire from a state such as climbing, a forced stop or death, nor while bAttack is
    // set.
    if (!unit_states::OneOf(unit_.MainState, {UNITACTION::none, UNITACTION::idle, UNITACTION::run, UNITACTION::walk}) ||
        unit_.bAttack)
        return;
    // The bullet is spent before the aim is taken, so a shot that finds nobody costs one too. On
    // false the gun's delay has already been started inside.
    if (!Bullet_Update(button, ShotCount)) {
        if (unit_.IsHero()) Manager::Instance()->Hud().OnBulletShake();
        return;
    }
    // An older attack coroutine still waiting would otherwise end the state of the new shot early.
    unit_.KX_StopCoroutine(unit_.co_Attack);
    // GetAttackDir writes the chosen side into dir, which the steps below use. A side given by the
    // caller skips the search and leaves found false.
    const bool found = dir == DIR::None && GetAttackDir(dir);
    FireVisuals(button, dir, found);
    const int gun = GunNum[Slot(button)];
    // The gun number is added to the first cast sound, so the cast sounds in the enum have to
    // follow one another in gun order.
    Sound::Instance()->Play(static_cast<Sound::SOUNDMENU>(ToInt(Sound::SOUNDMENU::Weapon0_Cast) + gun));
    if (gun == kLauncher)
        ShowLauncher(dir, button);
    else
        OneHit(found, AllOnSide(gun) ? unit_.GetNearZombieCount(dir) : 1, dir, button, gun);
    unit_.SelectGunBtnNum = button;
    // FireVisuals has switched the attack state on; this is handed the state to return to and the
    // wait. A GunDelay of 0.5 allows about two shots a second.
    unit_.co_Attack = unit_.KX_StartCoroutine(unit_.IE_AttackState(false, 0.0f, GunDelay[Slot(button)]));
}

void HeroGuns::FireVisuals(int button, DIR dir, bool found) {
    const std::string gun = std::to_string(GunNum[Slot(button)]);
    const bool rifle = gun == "2" || gun == "3";  // the two-handed guns have their own fire pose
    UnitAnimation* animation = unit_.sc_UnitAnimation.get();
    if (unit_.MainState == UNITACTION::idle) {
        unit_.SetAttackState(true, 0.0f);
        unit_.ShowFx("ShowFx_attack_w" + gun + "_idle", DIR::Right);
        if (animation) animation->Play(rifle ? "idle_attack01" : "idle_attack02", 0, 0.0f);
        unit_.transform()->SetRotation(Info::GetRotationDir(dir));  // the model turns, his facing stays
        return;
    }
    // Moving he fires forward or back over his shoulder, relative to where he runs.
    DIR relative = dir;
    // The poses are told apart as if he ran right, so facing left a found side is mirrored: a
    // target on the left becomes Right, forward, and one on the right becomes Left, backward. When
    // the aim finds nobody, dir is Right and is not mirrored, so he fires forward whichever way he
    // runs.
    if (unit_.Dir == DIR::Left && found) relative = dir == DIR::Left ? DIR::Right : DIR::Left;
    const bool forward = relative != DIR::Left;
    unit_.SetAttackState(true, 1.0f);
    unit_.ShowFx(forward ? "ShowFx_attack_w" + gun : "ShowFx_attack_w_b" + gun, relative);
    if (animation) animation->PlayAttack(!forward ? "attackback01" : rifle ? "attack01" : "attack02");
}

bool HeroGuns::Bullet_Update(int button, int count) {
    const std::size_t k = Slot(button);
    Manager* manager = Manager::Instance();
    // The counter, the reload ring and the HUD are the hero's alone: an NPC's shots stay off them.
    const bool hero = unit_.IsHero();
    if (hero && !unit_.isSpeech()) {
        manager->Icons().ShowIconBulletCount(unit_.Tm, unit_.Size.y, CurrentBulletCount[k], BulletCount[k]);
        if (unit_.Hammer().HammerType == EnumList::HAMMERTYPE::Bullet)
            manager->Icons().SetHammerGunLoad(unit_.Hammer().HammerBulletAmount);
    }
    if (CurrentBulletCount[k] > 0) {
        // The count stops at 0: with 2 bullets left a cost of 3 would still fire.
        CurrentBulletCount[k] = std::max(0, CurrentBulletCount[k] - count);
        // The reload ring is left out for guns with a delay of half a second or less.
        if (hero && GunDelay[k] > 0.5f)
            manager->Icons().ShowIconGunLoad(unit_.Tm, unit_.Size.y, CurrentBulletCount[k], BulletCount[k], GunDelay[k]);
        if (hero) manager->Hud().Bullet_Update(static_cast<int>(k), CurrentBulletCount[k]);
        return true;
    }
    // An empty click waits the gun's delay too.
    unit_.SetAttackState(true, 0.0f);
    unit_.co_Attack = unit_.KX_StartCoroutine(unit_.IE_AttackState(false, 0.0f, GunDelay[k]));
    return false;
}

// ---------------------------------------------------------------- aim

bool HeroGuns::GetAttackDir(DIR& dir) {
    const float left = AimDistance(DIR::Left), right = AimDistance(DIR::Right);
    // The nearer side; a tie, or nobody on either side, aims right.
    dir = left < right ? DIR::Left : DIR::Right;
    return std::min(left, right) <= kAimReach;
}

float HeroGuns::AimDistance(DIR side) {
    const glm::vec3 shown = unit_.ShownPos();
    const glm::vec3 toward{static_cast<float>(Info::GetRaydirInt(side)), 0.0f, 0.0f};
    // A ray reports what it meets first. If that is not a target, whoever stands behind it is not
    // seen at this height and the next height is tried. The first height that finds a target gives
    // the distance, without comparing the others.
    for (float height : unit_.FrontRayList) {
        const glm::vec3 origin{unit_.UnitPos.x, shown.y + height, shown.z};
        if (rt::Physics::Raycast(origin, toward, kAimReach, RayMask(), unit_.RayHit) &&
            Targeted(unit_.RayHit.gameObject(), unit_.TargetTag))
            return std::abs(unit_.RayHit.point.x - unit_.UnitPos.x);
    }
    return kNoTarget;
}

// ---------------------------------------------------------------- hits

int HeroGuns::Power(int button) const {
    const std::size_t k = Slot(button);
    // The upper bound is left out by Range, hence the 1: a gun of 3 to 5 asks for Range(3, 6) and
    // rolls 3, 4 or 5.
    return rt::Random::Range(Power_Min_[k], Power_Max_[k] + 1);
}

void HeroGuns::OneHit(bool found, int count, DIR dir, int button, int gun) {
    const float range = Stat::GetGunDist(gun, dir);
    DIR s = unit_.Dir;
    if (found) {
        s = dir;
        // Struck targets are turned toward the hero: one hit on his right faces left.
        const DIR facingHero = dir == DIR::Right ? DIR::Left : DIR::Right;
        const int zombies = std::min(count, unit_.GetNearZombieCount(dir));
        for (int n = 0; n < zombies; ++n) {
            // Rolled anew per target, so enemies caught by one shot can take different damage.
            const int power = Power(button);
            if (UnitZombie* zombie = unit_.GetNearZombie(dir, range, n)) {
                zombie->SetDIr(facingHero);
                HitZombie(*zombie, power, button, gun);
            }
        }
        for (int n = 0; n < count; ++n) {
            const int power = Power(button);
            if (UnitNpc* npc = unit_.GetNearNpcEnergy(dir, range, n)) {
                npc->SetDIr(facingHero);
                HitNpc(*npc, power, gun);
            }
        }
    }
    // Shown with or without a target: toward the found side, else the way he faces.
    HitSpark(gun, s);
}

void HeroGuns::HitNpc(UnitNpc& npc, int power, int gun) {
    npc.Damage(power, npc.Dir, true);
    if (gun == 2) npc.OnDamageMove(unit_.UnitPos.x, 1.0f);
    // An NPC burns with the full power of the shot, a zombie with three tenths of it (see
    // HitZombie).
    if (gun == 4) npc.OnFireDamage(power, 0.5f);
}

void HeroGuns::HitSpark(int gun, DIR s) {
    const glm::vec3 shown = unit_.ShownPos();
    const float aimY = unit_.tm_AimPoint ? unit_.tm_AimPoint->position().y : shown.y;
    const glm::vec3 toward{static_cast<float>(Info::GetRaydirInt(s)), 0.0f, 0.0f};
    // The spark's reach is half the aim's, so a target 4 units away can be hit without a spark.
    if (!rt::Physics::Raycast({shown.x, aimY, shown.z}, toward, kSparkReach, RayMask(), unit_.RayHit)) return;
    // The clamp keeps a gun number outside 0 to 6 from reading past the list of effect names.
    unit_.PoolFx(ShowFx_attack_w[static_cast<std::size_t>(std::clamp(gun, 0, 6))], unit_.RayHit.point, unit_.Dir);
}

void HeroGuns::ShowLauncher(DIR dir, int button) {
    // The flash where his last probe met something, then the shell from his hand.
    unit_.PoolFx("fx_weapon5_cast", unit_.RayHit.point, unit_.Dir);
    const glm::vec3 aim = unit_.tm_AimPoint ? unit_.tm_AimPoint->position() : unit_.ShownPos();
    Item_Boom* shell = PoolManager::Instance()->Show_ObjectPool_Obj<Item_Boom>("Item_Boom_1", aim);
    const std::size_t k = Slot(button);
    // The shell gets the damage range and not a rolled number; this class deals no damage for the
    // launcher itself.
    if (shell) shell->ShowBoom(dir, Power_Min_[k], Power_Max_[k], unit_.GetFrontRayPos(unit_.Dir, 4), true);
}

// ---------------------------------------------------------------- reloads

void HeroGuns::Event_GunReload(int k) {
    const std::size_t s = Slot(k);
    // The product is cut to a whole number: a share of 0.1 gives 3 bullets for a capacity of 30,
    // but 0 for a capacity of 6, which max lifts to 1.
    const int add = std::max(1, static_cast<int>(EventGunReloadValue * static_cast<float>(BulletCount[s])));
    CurrentBulletCount[s] = std::min(BulletCount[s], CurrentBulletCount[s] + add);
    if (unit_.IsHero()) Manager::Instance()->Hud().Bullet_Update(static_cast<int>(s), CurrentBulletCount[s]);
}

void HeroGuns::FlyReload(const glm::vec3& from, float value) {
    // Event_GunReload reads this field when it runs, not when the icon sets off, so another
    // FlyReload before the landing changes the share the first icons bring.
    EventGunReloadValue = value;
    rt::Ref<UnitPlayer> unit(&unit_);
    FloatingIcons& icons = Manager::Instance()->Icons();
    // The icon may land after the stage is gone.
    icons.ShowIconBullet(from, 0, [unit] { if (unit) unit->Event_GunReload_0(); });
    icons.ShowIconBullet(from, 1, [unit] { if (unit) unit->Event_GunReload_1(); });
}

void HeroGuns::HitZombie(UnitZombie& zombie, int power, int button, int gun) {
    const float x = unit_.UnitPos.x;
    zombie.Damage(x, power, GunStun[Slot(button)]);
    // The damage comes first, and a zombie it kills is neither pushed nor set on fire.
    if (!zombie.isLife()) return;
    if (gun == 1 || gun == 2) zombie.OnDamageMove(x, 1.0f);
    // A shot of power 50 burns with 15; fractions are cut off.
    if (gun == 4) zombie.OnFireDamage(static_cast<int>(static_cast<float>(power) * 0.3f), 0.5f);
}
