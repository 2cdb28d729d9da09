/*
 * Carries out a hammer swing and what follows from it. OnHammer tries a finishing blow, then a hit
 * on enemies around the unit, then a stage object in front, and last plays an empty swing. bHammer
 * refuses further swings until IE_HammerState clears it after the hammer's delay. Later effects
 * run as coroutines on the unit, which check after the wait that it is still active, and their
 * handles are kept so that Init or a new start can stop them. An enemy struck takes the blow first
 * and the hammer's element right after, with the same rolled power.
 */
#include "units/HeroHammer.hpp"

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
#include "platform/time/Waits.hpp"
#include "units/UnitAnimation.hpp"
#include "units/UnitNpc.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitStates.hpp"
#include "units/UnitZombie.hpp"
#include "world/LifeObj.hpp"
#include "world/PoolManager.hpp"

#include <cmath>

namespace {

using DIR = EnumList::DIR;
using UNITACTION = EnumList::UNITACTION;
using HAMMERTYPE = EnumList::HAMMERTYPE;
using LIFEOBJTYPE = EnumList::LIFEOBJTYPE;

constexpr float kFinishReach = 1.0f;   // the finishing blow lands on a zombie closer than this
constexpr float kProbeReach = 2.0f;    // the area hit's probes look this far to each side
constexpr float kPushReach = 1.5f;     // a door giving way throws back zombies this close
constexpr float kAreaHitLater = 0.5f;  // after a finishing blow the swing also hits around him
constexpr float kNpcStun = 0.1f;
constexpr float kObjHitLater = 0.5f;  // a struck object takes the blow this long after the swing
constexpr float kObjHitStop = 1.0f;   // and he stands this long before he moves again
constexpr float kAnyRange = 1e9f;  // a near-list entry however far; the hammer's reach is tested itself

float Distance(const UnitBase& a, const UnitBase& b) { return std::abs(a.UnitPos.x - b.UnitPos.x); }

}  // namespace

// Stopping the cool-down coroutine also stops the one thing that would clear bHammer later, so it
// is cleared here; otherwise he could not swing again.
void HeroHammer::Init() {
    unit_.KX_StopCoroutine(co_Hammer);
    unit_.KX_StopCoroutine(co_HammerObjHit);
    unit_.KX_StopCoroutine(co_AreaHit);
    bHammer = false;
}

void HeroHammer::SetHammerStat(int hammerNum, const StatArray& stat) {
    HammerPower_Min = static_cast<int>(stat[0]);
    HammerPower_Max = static_cast<int>(stat[1]);
    HammerEtcPower = static_cast<int>(stat[2]);
    HammerStun = stat[3];
    HammerDoorPower = static_cast<int>(stat[4]);
    // The reach of the area hit. It is shorter than the probes' kProbeReach, so seeing an enemy
    // does not yet mean hitting it.
    HammerDelay = HammerExtent = 1.0f;
    HammerType = static_cast<HAMMERTYPE>(hammerNum);
    if (unit_.IsHero()) Manager::Instance()->Icons().SetHammerGunLoad_Init(HammerType == HAMMERTYPE::Bullet);
}

int HeroHammer::Power() const { return rt::Random::Range(HammerPower_Min, HammerPower_Max + 1); }

// ---------------------------------------------------------------- the swing

void HeroHammer::OnHammer() {
    if (bHammer || !unit_states::OneOf(unit_.MainState, {UNITACTION::none, UNITACTION::idle, UNITACTION::run,
                                                         UNITACTION::walk}))
        return;
    bHammer = true;
    unit_.KX_StopCoroutine(co_Hammer);
    // Started before the outcome is known: a swing at nothing costs the same cool-down as a hit.
    co_Hammer = unit_.KX_StartCoroutine(IE_HammerState(false, Stat::GetHammerDelay(static_cast<int>(HammerType))));
    Manager* manager = Manager::Instance();
    // These conditions do the work and not just test for it: GetHammerAttack, for one, deals its
    // damage before it returns true. Their order is therefore the order of preference, and
    // reordering them changes what a swing does.
    if (GetFinishAction()) {
        unit_.KX_StopCoroutine(co_AreaHit);
        co_AreaHit = unit_.KX_StartCoroutine(IE_AreaHit(kAreaHitLater));
    } else if (GetHammerAttack()) {
        Sound::Instance()->Play(Sound::SOUNDMENU::Door_Hit_Tree);
        // The overload without arguments deals no damage; it plays the swing and its effect, the
        // damage being done already.
        HammerAttack();
        if (unit_.IsHero()) manager->OnCameraShake(EnumList::CAMERASHAKE::weak, true);
    } else if (!HammerAction()) {
        Sound::Instance()->Play(Sound::SOUNDMENU::HammerAttack);
        HammerAttack();
    }
    if (unit_.IsHero()) manager->Hud().OnHammerTimer();
}

rt::Co HeroHammer::IE_HammerState(bool state, float delay) {
    co_await rt::WaitForSeconds{delay};
    // On a unit switched off meanwhile bHammer stays set, and Init is what clears it.
    if (!unit_.gameObject()->activeInHierarchy()) co_return;
    bHammer = state;
}

rt::Co HeroHammer::IE_AreaHit(float delay) {
    co_await rt::WaitForSeconds{delay};
    if (!unit_.gameObject()->activeInHierarchy()) co_return;
    // The result is dropped, so this second hit brings neither the hit sound nor the camera shake
    // of OnHammer.
    GetHammerAttack();
}

void HeroHammer::HammerAttack() {
    UnitAnimation* animation = unit_.sc_UnitAnimation.get();
    // Standing, the swing plays through Play with the attack layer at 0. In other states it goes
    // through PlayAttack, with the layer raised to 1 and a second call to bring it back to 0.
    if (unit_.MainState == UNITACTION::idle) {
        unit_.SetLayerWeight(0.0f);
        if (animation) animation->Play("idle_hammer01", "hammer01_idle", 0, 0.0f);
    } else {
        unit_.SetLayerWeight(1.0f);
        unit_.SetLayerWeight(0.0f, 0.4f);
        if (animation) animation->PlayAttack("hammer03");
    }
    Manager::Instance()->Show_Fx("ShowFx_hammer03", unit_.Tm);
}

// ---------------------------------------------------------------- the finishing blow

bool HeroHammer::GetFinishAction() {
    UnitZombie* target = nullptr;
    for (UnitZombie* zombie : unit_.Near().Zombies())
        if (zombie->isFinishMode() && (!target || Distance(*zombie, unit_) < Distance(*target, unit_))) target = zombie;
    // The reach itself is excluded: a zombie 0.99 away is finished, one at exactly 1 is not, and
    // the swing goes on to the area hit.
    if (!target || Distance(*target, unit_) >= kFinishReach) return false;
    target->DamageKill(0.5f);
    unit_.MainStateChange(UNITACTION::stop, EnumList::ANIMATIONLIST::baseAni);
    // A state change still pending from before would free him in the middle of the blow, so it is
    // stopped before the new one, 1.5 seconds long, begins. The area hit after half a second falls
    // within this stand.
    unit_.KX_StopCoroutine(unit_.co_MainChange);
    unit_.co_MainChange = unit_.KX_StartCoroutine(unit_.IE_MainStateChange(UNITACTION::idle, 1.5f));
    if (unit_.sc_UnitAnimation) unit_.sc_UnitAnimation->Play("hammer02", 0, 0.0f);
    unit_.SetDIr(target->UnitPos.x < unit_.UnitPos.x ? DIR::Left : DIR::Right);
    return true;
}

// ---------------------------------------------------------------- the area hit

std::array<bool, 2> HeroHammer::MarkedSides() {
    std::array<bool, 2> marked{};
    const glm::vec3 shown = unit_.ShownPos();
    const int mask = ~Info::CollType_IgnoreRay();
    for (DIR side : {DIR::Left, DIR::Right}) {
        const float sign = static_cast<float>(Info::GetRaydirInt(side));
        // From half a unit behind him, so an enemy pressed against him is seen too.
        const float x = unit_.UnitPos.x - 0.5f * sign;
        // Two heights are probed and one sighting is enough to mark the side. Standing at x 10,
        // the probe to the right runs from 9.5 to 11.5.
        for (std::size_t j : {2u, 4u}) {
            const glm::vec3 origin{x, shown.y + unit_.FrontRayList[j], shown.z};
            if (rt::Physics::Raycast(origin, {sign, 0.0f, 0.0f}, kProbeReach, mask, unit_.RayHit) &&
                unit_.RayHit.gameObject()->CompareTag("Enemy"))
                marked[side == DIR::Left ? 0 : 1] = true;
        }
    }
    return marked;
}

bool HeroHammer::GetHammerAttack() {
    // Both sides are marked before the first blow, so enemies thrown about by it cannot change
    // which sides count. The marks only open a side; the near lists and HammerExtent decide who is
    // struck. With an extent of 1, a zombie at 1.4 marks its side but is not hit, and if nobody
    // else is, the swing is free for a stage object.
    const std::array<bool, 2> marked = MarkedSides();
    bool hit = false;
    for (DIR side : {DIR::Left, DIR::Right}) {
        if (!marked[side == DIR::Left ? 0 : 1]) continue;
        for (int n = 0; n < unit_.GetNearZombieCount(side); ++n) {
            UnitZombie* zombie = unit_.GetNearZombie(side, kAnyRange, n);
            if (!zombie || Distance(*zombie, unit_) > HammerExtent) continue;
            const int power = Power();
            // Called on the unit and not on this class, so that a unit with its own blow, such as
            // DummyPlayer, can put it in place.
            unit_.HammerAttack(*zombie, power);
            // Runs once per enemy struck: a swing that catches three zombies with the Heal hammer
            // heals three times.
            HammerEtc(*zombie, HammerType, power);
            hit = true;
        }
        for (int n = 0; n < unit_.GetNearNpcEnergyCount(side); ++n) {
            UnitNpc* npc = unit_.GetNearNpcEnergy(side, kAnyRange, n);
            if (!npc || Distance(*npc, unit_) > HammerExtent) continue;
            const int power = Power();
            HammerAttack(*npc, power);
            HammerEtc(*npc, HammerType, power);
            hit = true;
        }
    }
    return hit;
}

void HeroHammer::HammerAttack(UnitZombie& zombie, int power) {
    const float x = unit_.UnitPos.x;
    zombie.Damage(x, power, HammerStun);
    // Turns the zombie toward the hero: one standing to his right faces left.
    zombie.SetDIr(x < zombie.UnitPos.x ? DIR::Left : DIR::Right);
    if (!zombie.isLife()) return;
    if (!zombie.isFinishMode()) {  // an open window holds the zombie where it stands
        // With a FinishModeStartHp of 30, a zombie left with 25 gets the slide that opens the
        // window, and one left with 31 is just knocked back.
        if (zombie.bFinishMode && zombie.CurrentHp <= zombie.FinishModeStartHp) {
            // The slide outlasts this call, so the callback holds a reference it can test in case
            // the zombie is gone by then.
            rt::Ref<UnitZombie> ref(&zombie);
            // The window opens when the slide ends.
            zombie.UnitBase::OnDamageMove(x, 3.0f, [ref] { if (ref) ref->OnFinishModeStart(); });
        } else {
            zombie.OnDamageMove(x, 3.0f);
        }
    }
    // Its damage shows the hit turned toward him; the hammer adds the stars of the stun.
    if (zombie.Tm_StunPos) PoolManager::Instance()->Show_ObjectPool_Link("fx_stun01", zombie.Tm_StunPos.get());
}

void HeroHammer::HammerAttack(UnitNpc& npc, int power) {
    // Plays the swing from here too, so an NPC caught by the delayed area hit is seen to be struck
    // by one.
    HammerAttack();
    npc.UnitBase::Damage(power, kNpcStun);
    // The swing's damage knows no death: the gunman it finishes dies here.
    if (!npc.isLife()) return npc.Death();
    npc.UnitBase::OnDamageMove(unit_.UnitPos.x, 2.0f);
    if (npc.Tm_StunPos) Manager::Instance()->Show_Fx("ShowFx_stun", npc.Tm_StunPos.get());
}

// ---------------------------------------------------------------- elements

void HeroHammer::HammerEtc(UnitZombie& zombie, HAMMERTYPE type, int power) {
    switch (type) {
    case HAMMERTYPE::Fire: zombie.OnFireDamage(power, 0.5f); break;
    case HAMMERTYPE::Light: zombie.OnLightingDamage(power, 0.4f, 1.0f); break;
    // Heals by the hammer's own element power; the damage of the blow plays no part.
    case HAMMERTYPE::Heal: unit_.Heal(HammerEtcPower, false); break;
    case HAMMERTYPE::Bullet: BulletHit(zombie); break;
    default: break;
    }
}

// Of the elements only Fire and Heal work through an NPC; Light adds nothing, and the Bullet
// hammer's count does not rise.
void HeroHammer::HammerEtc(UnitNpc& npc, HAMMERTYPE type, int power) {
    if (type == HAMMERTYPE::Fire) npc.OnFireDamage(power, 0.5f);
    if (type == HAMMERTYPE::Heal) unit_.Heal(HammerEtcPower, false);
}

void HeroHammer::BulletHit(const UnitZombie& zombie) {
    ++HammerBulletAmount;
    if (unit_.IsHero() && !unit_.isSpeech()) {
        HeroGuns& guns = unit_.Guns();
        FloatingIcons& icons = Manager::Instance()->Icons();
        icons.ShowIconBulletCount(unit_.Tm, unit_.Size.y, guns.CurrentBulletCount[0], guns.BulletCount[0]);
        icons.SetHammerGunLoad(HammerBulletAmount);
    }
    // The reload comes on the hit after the set amount: with an amount of 5, hits 1 to 5 only
    // count and the sixth sends the bullets and starts again from 0.
    if (HammerBulletAmount <= Info::HammerGunLoadAmount) return;
    HammerBulletAmount = 0;
    // The element power is a percentage here: 25 becomes a share of 0.25, and 0 falls back to a
    // tenth.
    const float value = HammerEtcPower == 0 ? 0.1f : static_cast<float>(HammerEtcPower) / 100.0f;
    unit_.Guns().FlyReload(zombie.Tm_StunPos ? zombie.Tm_StunPos->position() : zombie.ShownPos(), value);
}

// ---------------------------------------------------------------- stage objects

bool HeroHammer::HammerAction() {
    LifeObj* obj = unit_.GetFrontLifeObj();
    // False tells OnHammer that nothing stood in front, and the empty swing is played instead.
    if (!obj) return false;
    UnitAnimation* animation = unit_.sc_UnitAnimation.get();
    switch (obj->Type) {
        case LIFEOBJTYPE::Door:
        case LIFEOBJTYPE::HammerFront:
            unit_.SetDIr(obj->GetPosX() > unit_.UnitPos.x ? DIR::Right : DIR::Left);
            if (animation) animation->Play("hammer01", 0, 0.0f);
            break;
        case LIFEOBJTYPE::HammerDown:
            if (animation) animation->Play("hammer02", 0, 0.0f);
            unit_.transform()->SetRotation(Info::GetRotationDir(DIR::Down));  // the model only; his facing stays
            break;
        case LIFEOBJTYPE::HammerUp:
            if (animation) animation->Play("hammer01", 0, 0.0f);
            unit_.transform()->SetRotation(Info::GetRotationDir(DIR::Up));
            break;
        // An object of another type gets no turn and no animation of its own here, but still takes
        // the blow below.
        default: break;
    }
    unit_.MainStateChange(UNITACTION::stop, EnumList::ANIMATIONLIST::baseAni);
    unit_.KX_StopCoroutine(unit_.co_MainChange);
    // He stands for a second while the blow lands after half of it, so he is still in place when
    // the object is struck.
    unit_.co_MainChange = unit_.KX_StartCoroutine(unit_.IE_MainStateChange(UNITACTION::idle, kObjHitStop));
    unit_.KX_StopCoroutine(co_HammerObjHit);
    // The power is handed over now, so changing the hammer during the wait does not alter this
    // blow.
    co_HammerObjHit = unit_.KX_StartCoroutine(IE_HammerObjHit(rt::Ref<LifeObj>(obj), HammerDoorPower, kObjHitLater));
    return true;
}

rt::Co HeroHammer::IE_HammerObjHit(rt::Ref<LifeObj> obj, int power, float delay) {
    co_await rt::WaitForSeconds{delay};
    // Either side may be gone after the wait: the unit switched off, or the object destroyed by
    // something else.
    if (!unit_.gameObject()->activeInHierarchy() || !obj) co_return;
    obj->Damage(power);
    Manager::Instance()->OnCameraShake(EnumList::CAMERASHAKE::middle, true);
    // Read after Damage, so it shows the state this blow left the object in.
    if (obj->bAction) NearZomibePush();
}

void HeroHammer::NearZomibePush() {
    // One roll serves every zombie pushed, unlike the area hit, which rolls for each enemy.
    const int power = Power();
    const float x = unit_.UnitPos.x;
    for (UnitZombie* zombie : unit_.Near().Zombies()) {
        // Measured without regard to side, so zombies behind him are thrown back as well.
        if (Distance(*zombie, unit_) >= kPushReach) continue;
        zombie->Damage(x, power, 0.5f);
        zombie->OnDamageMove(x, 3.0f);
    }
}
