/*
 * Demonstrates one piece of equipment at a time on a hero who acts by timer. ActionType picks the
 * slot and resets its displays, then Update runs the matching run_ method every frame. Guns and
 * hammer share AttackLoop_Time, while armor counts on ArmorTime. Nothing runs until sc_up_Manager
 * is set; the bonus texts go through its plotter, which may be missing.
 */
#include "units/DummyPlayer.hpp"

#include "core/FloatingIcons.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "meta/up_DamagePlotter.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/text/Format.hpp"
#include "platform/time/Random.hpp"
#include "units/UnitStates.hpp"
#include "units/UnitZombie.hpp"
#include "units/up_Dummy.hpp"
#include "world/PoolManager.hpp"

#include <string>

namespace {

using unit_states::Dt;
using DIR = EnumList::DIR;
using IMGTYPE = up_DamagePlotter::IMGTYPE;

constexpr float kKnockBack = 3.0f;
constexpr float kTextAbove = 0.2f;  // bonus texts and the timer sit this far over his head

std::string Percent(int value) { return std::to_string(value) + "%"; }

}  // namespace

void DummyPlayer::Describe(rt::TypeDescription<DummyPlayer>& t) { t.Base<UnitPlayer>(); }

// The base class's enabling is skipped for as long as no up_Dummy is known.
void DummyPlayer::OnEnable() {
    if (sc_up_Manager) UnitPlayer::OnEnable();
}

void DummyPlayer::Start() {
    UnitPlayer::Start();
    PlayAni(ANIMATIONLIST::idle, 0, 0.0f);
    Near().Update(*this, false);
}

// Searches the scene only while the reference is empty, so repeated calls cost little.
void DummyPlayer::FindManager() {
    if (!sc_up_Manager) sc_up_Manager = rt::FindObjectOfType<up_Dummy>();
}

// Null when the manager or its plotter is missing, so callers test it before use.
up_DamagePlotter* DummyPlayer::Plotter() const { return sc_up_Manager ? sc_up_Manager->sc_DamagePlotter.get() : nullptr; }

void DummyPlayer::ActionType(EQUIPWEAPON type) {
    FindManager();
    FloatingIcons& icons = Manager::Instance()->Icons();
    // The old slot's load icon and texts are hidden before the switch sets up the new slot's,
    // which would otherwise be hidden again.
    icons.HideIconGunLoad();
    if (up_DamagePlotter* plotter = Plotter()) plotter->HidePlotter();
    ActionNum = type;
    switch (type) {
    case EQUIPWEAPON::Gun_0:
    case EQUIPWEAPON::Gun_1: icons.SetHammerGunLoad_Init(false); break;
    case EQUIPWEAPON::Armor: ArmorTime = 0.0f; break;
    case EQUIPWEAPON::Hammer:
        Hammer().Init();
        icons.SetHammerGunLoad_Init(true);
        break;
    default: break;
    }
}

// ---------------------------------------------------------------- the frame

void DummyPlayer::Update() {
    if (!sc_up_Manager || MainState == UNITACTION::death) return;
    Near().Update(*this, false);
    switch (ActionNum) {
    case EQUIPWEAPON::Gun_0:
    case EQUIPWEAPON::Gun_1: return run_Gun();
    case EQUIPWEAPON::Armor: return run_Armor();
    case EQUIPWEAPON::Hammer: return run_Hammer();
    default: return;
    }
}

void DummyPlayer::run_Gun() {
    HeroGuns& guns = Guns();
    AttackLoop_Time += Dt();
    Manager::Instance()->Icons().ShowIconBulletCount(Tm, Size.y, guns.CurrentBulletCount[0], guns.BulletCount[0]);
    // Fires as soon as the gun is ready again: a shot its cool-down still refused would skip a turn.
    if (AttackLoop_Time <= guns.GunDelay[0] || bAttack) return;
    AttackLoop_Time = 0.0f;
    Attack(WeaponNum, DIR::None);
    // An empty magazine is filled at once, so the firing loop never runs dry.
    if (guns.CurrentBulletCount[0] <= 0) guns.CurrentBulletCount[0] = guns.BulletCount[0];
}

void DummyPlayer::run_Armor() {
    up_DamagePlotter* plotter = Plotter();
    const auto type = Armor().ArmorType;
    const bool reload = type == EnumList::ARMORTYPE::AutoReload;
    // Other armor types have no timed effect to show.
    if (!reload && type != EnumList::ARMORTYPE::AutoHeal) return;
    const float period = reload ? Info::ArmorGunLoadTime : Info::AutoHealTime;
    ArmorTime += Dt();
    // Shows the time left to one decimal: a period of 10 with 3.2 gone reads 6.8.
    if (plotter) plotter->ShowTime(rt::FormatNumber(period - ArmorTime, "N1"), Tm, Size.y + kTextAbove);
    if (ArmorTime <= period) return;
    ArmorTime = 0.0f;
    // Only the text is shown for a reload; this method changes no bullet count.
    if (reload) {
        if (plotter)
            plotter->ShowInfo(IMGTYPE::Bullet, "+" + Percent(static_cast<int>(Armor().AutoGunReloadValue * 100.0f)), Tm,
                              Size.y + kTextAbove);
        return;
    }
    PoolManager::Instance()->Show_ObjectPool("fx_Heal01", ShownPos());
    if (plotter) plotter->ShowInfo(IMGTYPE::Heal, "+" + std::to_string(Armor().AutoHeal), Tm, Size.y + kTextAbove);
}

void DummyPlayer::run_Hammer() {
    AttackLoop_Time += Dt();
    // The pause is added to the hammer's own delay, so swings come further apart than HammerDelay
    // alone.
    if (AttackLoop_Time <= Hammer().HammerDelay + kSwingPause) return;
    AttackLoop_Time = 0.0f;
    OnHammer();
    HammerBonus();
}

// Called after every swing, whether or not it struck a zombie.
void DummyPlayer::HammerBonus() {
    HeroHammer& hammer = Hammer();
    up_DamagePlotter* plotter = Plotter();
    if (hammer.HammerType == EnumList::HAMMERTYPE::Heal) {
        if (plotter) plotter->ShowInfo(IMGTYPE::Heal, "+" + std::to_string(hammer.HammerEtcPower), Tm, Size.y + kTextAbove);
        return;
    }
    if (hammer.HammerType != EnumList::HAMMERTYPE::Bullet) return;
    // Adds 1 to 3, as the upper bound is left out. If the full amount were 10, swings of 3, 3, 2
    // and 3 would reach 11 and show the bonus; the count then restarts at 0 and the extra 1 is
    // dropped.
    DummyHammerGunLoadAmount += rt::Random::Range(1, 4);
    FloatingIcons& icons = Manager::Instance()->Icons();
    icons.ShowIconBulletCount(Tm, Size.y, Guns().CurrentBulletCount[0], Guns().BulletCount[0]);
    icons.SetHammerGunLoad(DummyHammerGunLoadAmount);
    if (DummyHammerGunLoadAmount < Info::HammerGunLoadAmount) return;
    DummyHammerGunLoadAmount = 0;
    // A HammerEtcPower of 0 is shown as 10%.
    const std::string text = hammer.HammerEtcPower == 0 ? Percent(10) : Percent(hammer.HammerEtcPower);
    if (plotter) plotter->ShowInfo(IMGTYPE::Bullet, text, Tm, Size.y + kTextAbove);
}

// Damage comes first, because the finish check and the life test below depend on its outcome.
void DummyPlayer::HammerAttack(UnitZombie& zombie, int power) {
    const float x = UnitPos.x;
    zombie.Damage(x, power, Hammer().HammerStun);
    if (zombie.FinishMode_Check()) {
        // The finish starts from the callback of the push, by which time the zombie may be gone;
        // the reference is tested for that reason.
        rt::Ref<UnitZombie> ref(&zombie);
        zombie.UnitBase::OnDamageMove(x, kKnockBack, [ref] { if (ref) ref->OnFinishModeStart(); });
    } else if (!zombie.bFinishMode_Start) {
        // A zombie already in its finish is not pushed again, which keeps that sequence
        // undisturbed.
        zombie.OnDamageMove(x, kKnockBack);
    }
    // Hit and stun effects are for survivors only. The hit effect faces away from the hero: he at
    // 2 and the zombie at 5 give Right.
    if (!zombie.isLife()) return;
    PoolFx("fx_damage01", zombie.ShownPos(), x < zombie.UnitPos.x ? DIR::Left : DIR::Right);
    if (zombie.Tm_StunPos) PoolManager::Instance()->Show_ObjectPool_Link("fx_stun01", zombie.Tm_StunPos.get());
}
