#include "units/DummyZombie.hpp"

#include "core/FloatingIcons.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/Transform.hpp"
#include "units/up_Dummy.hpp"
#include "units/UnitStates.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kAtHome = 0.05f;  // this close to its spot it stands still

}  // namespace

void DummyZombie::Describe(rt::TypeDescription<DummyZombie>& t) { t.Base<UnitZombie>(); }

void DummyZombie::OnEnable() {
    if (!sc_up_Manager) return;
    UnitZombie::OnEnable();
    Hp = CurrentHp = kHealth;
    HpAmount = 1.0f / static_cast<float>(Hp);
    bFinishMode = false;
    home_ = UnitPos;
}

void DummyZombie::OnDisable() {
    if (sc_up_Manager) UnitZombie::OnDisable();
}

void DummyZombie::Start() {
    UnitZombie::Start();
    Tm_StunPos = Info::GetFindTm("tm_StumPos", transform());
}

void DummyZombie::SetHome(const glm::vec3& pos, DIR facing) {
    home_ = pos;
    homeFacing_ = facing;
    SetUnitPos(pos);
    SetDIr(facing);
}

void DummyZombie::Damage(float /*targetX*/, int damage, float stopDelay) {
    ui_HpUpdate();
    const glm::vec3 shown = ShownPos();
    Manager::Instance()->Icons().ShowIconDamage({shown.x, shown.y + 0.7f * Size.y, shown.z}, damage);
    // Stunned as a zombie is (back on its feet after the stop delay), but never hurt.
    const float stop = StunActive ? stopDelay : 0.0f;
    UnitBase::Damage(damage, stop);
    if (stop == 0.0f) PlayAni(ANIMATIONLIST::damage, 0, 0.0f);
    CurrentHp = Hp;
    SetDIr(Dir);  // the hit turns the model; it turns back to its facing
}

void DummyZombie::Update() {
    if (!sc_up_Manager) return;
    run_Fall();
    run_Floor_Check();
    run_DamageMove();
    WalkHome();
    PositionUpdate();
}

void DummyZombie::WalkHome() {
    // A knock-back without a stop delay to end it ends with the slide.
    if (MainState == UNITACTION::damageMove && !bDamageMove) MainStateChange(UNITACTION::idle, ANIMATIONLIST::baseAni);
    if (MainState != UNITACTION::idle && MainState != UNITACTION::run) return;
    const float away = home_.x - UnitPos.x;
    if (std::abs(away) <= kAtHome) {
        if (MainState != UNITACTION::run) return;
        UnitPos.x = home_.x;
        MainStateChange(UNITACTION::idle, ANIMATIONLIST::baseAni);
        SetDIr(homeFacing_);
        return;
    }
    MainStateChange(UNITACTION::run, ANIMATIONLIST::baseAni);
    SetDIr(away < 0.0f ? DIR::Left : DIR::Right);
    Move(Dir, std::min(MoveSpeed_Run, std::abs(away) / unit_states::Dt()));
}
