#include "units/UnitPlayer.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "core/Sound.hpp"
#include "core/StageHud.hpp"
#include "platform/time/Random.hpp"
#include "world/PoolManager.hpp"
#include "units/UnitAnimation.hpp"
#include "units/UnitStates.hpp"
#include "world/LifeObj.hpp"
#include "world/PushObj.hpp"

#include <algorithm>
#include <optional>

namespace {

using unit_states::Dt;
using unit_states::OneOf;
using UNITACTION = EnumList::UNITACTION;
using ANIMATIONLIST = EnumList::ANIMATIONLIST;
using DIR = EnumList::DIR;

constexpr float kDeathHeight = -2.0f;  // falling out of the world below this kills
constexpr float kSpeechTime = 3.0f;
constexpr float kDamageIgnoreTime = 0.1f;  // a second hit within it counts only when it ignores it
constexpr float kFrontProbeShift = 0.1f;    // the stage-object probe starts this far from his x
constexpr float kFrontProbeLength = 10.0f;

}  // namespace

void UnitPlayer::Start() {
    UnitBase::Start();
    AimPoint_Init();
}

void UnitPlayer::AimPoint_Init() {
    if (!tm_AimPoint) tm_AimPoint = Info::GetFindTm("Bip001 L Finger0", transform());
}

void UnitPlayer::Init() {
    UnitBase::Init();
    hammer_.Init();
    item_.Init();
    bSpeech = false;
}

// ---------------------------------------------------------------- frame

void UnitPlayer::Update() {
    Manager* manager = Manager::Instance();
    if (!manager->isGamePlay()) {
        // After a win he walks out of the stage on his own.
        if (manager->GetMode() != EnumList::MENU::StageComplete) return;
        Move(DIR::Right);
    }
    if (MainState == UNITACTION::death) return DeadSettle();
    DamageIgnoreTime -= Dt();
    if (DamageIgnoreTime <= 0.0f) DamageIgnore = false;
    near_.Update(*this, IsHero());

    run_Jump();
    run_Fall();
    run_Floor_Check();
    run_ClimbUp();
    run_ClimbEnd();
    PositionUpdate();

    if (ShownPos().y < kDeathHeight) Death();
    armor_.Upkeep(Dt());
    if (bSpeech) {
        SpeechTime += Dt();
        if (SpeechTime > kSpeechTime) {
            SpeechTime = 0.0f;
            bSpeech = false;
        }
    }
    if (go_fx_Move) go_fx_Move->SetActive(MainState == UNITACTION::run);
    if (Type == EnumList::UNITTYPE::Player && MainState != UNITACTION::run) manager->IngameCameraPosUpdate();
}

void UnitPlayer::DeadSettle() {
    const glm::vec3 shown = ShownPos();
    if (!RayY({shown.x, shown.y + 0.5f, 0.0f}, -1.0f, 10.0f)) return;
    if (shown.y > RayHit.point.y) transform()->SetPosition({shown.x, std::max(RayHit.point.y, shown.y - Dt()), shown.z});
}

void UnitPlayer::run_Jump() {
    if (MainState != UNITACTION::jump) return;
    if (JumpTime > 0.2f && JumpHeight <= 0.0f) {
        MainStateChange(UNITACTION::idle, ANIMATIONLIST::baseAni);
        return;
    }
    JumpTime += Dt();
    if (Up_Check() == UNITACTION::stop)
        MainStateChange(UNITACTION::fall, ANIMATIONLIST::baseAni);  // head bump
    else
        JumpHeight = JumpCurve.Evaluate(JumpTime);
}

void UnitPlayer::run_ClimbUp() {
    if (MainState != UNITACTION::climb_up) return;
    ClimbTime += 2.0f * Dt();
    UnitPos.y = ClimbUp_StartY + (ClimbUp_EndY - ClimbUp_StartY) * std::clamp(ClimbTime, 0.0f, 1.0f);
    if (ClimbTime < 1.0f) return;
    // Hang, hold on or step up, probing from where the step ended.
    PositionUpdate();
    Front_Check(Dir);
    // Nothing there to climb on: he lets go rather than hang in the step with no way out.
    if (MainState == UNITACTION::climb_up) OnDown();
}

// ---------------------------------------------------------------- steering

float UnitPlayer::Move(DIR dir) {
    if (OneOf(MainState, {UNITACTION::climb_start, UNITACTION::climb_ing, UNITACTION::climb_up, UNITACTION::climb_end})) {
        const ANIMATIONLIST pose = dir == Dir ? ANIMATIONLIST::climb_ing01 : ANIMATIONLIST::climb_ing02;
        // Restarting the pose every frame the stick is held would freeze it on its first frame.
        if (MainState == UNITACTION::climb_ing && !IsPlaying(pose)) PlayAni(pose, 0, 0.1f);
        return 0.0f;
    }
    if (OneOf(MainState, {UNITACTION::death, UNITACTION::down, UNITACTION::stop, UNITACTION::dangle})) return 0.0f;
    SetDIr(dir);
    switch (Front_Check(dir)) {
    case UNITACTION::push: {
        MainStateChange(UNITACTION::push, ANIMATIONLIST::baseAni);
        const float speed = Push();
        Move(dir, speed);
        return speed;
    }
    case UNITACTION::run:
        RunWithGun();
        // Run is refused in the air, where steering still moves him.
        MainStateChange(UNITACTION::run, ANIMATIONLIST::baseAni);
        Move(dir, MoveSpeed_Run);
        return MoveSpeed_Run;
    default:
        if (MainState == UNITACTION::run) MoveStop();
        return 0.0f;
    }
}

void UnitPlayer::RunWithGun() {
    // The manager's weapon models are the played hero's: another unit running leaves them be.
    Manager* manager = Manager::Find();
    if (!manager || manager->sc_Player.get() != this) return;
    manager->SetWeaponEquip(SelectGunBtnNum == 1 ? EnumList::EQUIPWEAPON::Gun_1 : EnumList::EQUIPWEAPON::Gun_0);
}

UNITACTION UnitPlayer::Front_Check(DIR dir) {
    if (OneOf(MainState, {UNITACTION::idle, UNITACTION::run, UNITACTION::fall, UNITACTION::jump, UNITACTION::dangle,
                          UNITACTION::climb_start, UNITACTION::climb_ing, UNITACTION::climb_up, UNITACTION::climb_end}))
        return ClimbProbe(dir);
    if (MainState == UNITACTION::push && RayX(GetFrontRayPos(dir, 1), dir, Size.x) && HitTagged("BG_COLL_PUSH"))
        return UNITACTION::push;
    return UnitBase::Front_Check(dir);
}

UNITACTION UnitPlayer::ClimbProbe(DIR dir) {
    const float ceiling = GetCeilingPos();
    std::array<bool, 5> check{};
    int count = 0;
    float collX = 0.0f;
    std::optional<float> crateX;  // a crate face he does not push: above his knee, or met in the air
    for (int i = 0; i < 5; ++i) {
        const glm::vec3 origin = GetFrontRayPos(dir, i);
        if (origin.y >= ceiling || !RayX(origin, dir, Size.x)) continue;
        if (HitTagged("CLIMB")) {
            collX = RayHit.point.x;
            check[static_cast<std::size_t>(i)] = true;
            ++count;
            continue;
        }
        if (check[0]) continue;  // standing at a climbable face, the rest does not block
        if (MainState == UNITACTION::fall) return UNITACTION::stop;
        if (i == 0) continue;  // a low bump at the feet does not block
        if (!HitTagged("BG_COLL_PUSH")) return UNITACTION::stop;
        if (i == 1 && (MainState == UNITACTION::idle || MainState == UNITACTION::run)) {
            rt::GameObject* box = RayHit.gameObject();
            sc_PushObj = box->GetComponent<PushObj>() ? box->GetComponent<PushObj>() : box->GetComponentInParent<PushObj>();
            return UNITACTION::push;
        }
        if (!crateX) crateX = RayHit.point.x;
    }
    if (count == 0 && crateX) {
        // A crate he cannot push is a wall to him.
        UnitPos.x = WallStopX(*crateX, dir);
        return UNITACTION::stop;
    }
    if (count == 0) return UNITACTION::run;
    SetClimbState(check, count, collX);
    FloorNum = Info::GetFloorNum(UnitPos.y);
    return UNITACTION::stop;
}

UNITACTION UnitPlayer::SetClimbState(const std::array<bool, 5>& check, int count, float collX) {
    if ((count == 1 && check[0]) || (count == 2 && check[0] && check[1])) {
        // A low step: straight up onto its top.
        MainStateChange(UNITACTION::climb_ing, ANIMATIONLIST::None);
        UnitPos.x = collX;
        OnClimbEnd(GetClimbEndY(EnumList::AXISTYPE::Local, FrontRayList[3]), 2.0f, 0.1f);
        return UNITACTION::climb_end;
    }
    const float shownY = ShownPos().y;
    JumpHeight = 0.0f;
    UnitPos.x = collX;
    if (check[0] && check[1] && check[2]) {
        UnitPos.y = shownY;
        MainStateChange(UNITACTION::climb_ing, ANIMATIONLIST::baseAni);
        return UNITACTION::climb_ing;
    }
    // A ledge caught in the air: lowered so that his dangle height meets it.
    const auto lowest = static_cast<std::size_t>(std::find(check.begin(), check.end(), true) - check.begin());
    UnitPos.y = shownY - (FrontRayList[4] - FrontRayList[lowest]);
    MainStateChange(UNITACTION::dangle, ANIMATIONLIST::baseAni);
    return UNITACTION::dangle;
}

// ---------------------------------------------------------------- jumping and climbing

void UnitPlayer::OnJump(DIR dir) {
    if (GetCeilingPos() <= ShownPos().y + FrontRayList[3]) return;  // no head room
    Sound::Instance()->Play(Sound::SOUNDMENU::Jump);
    switch (MainState) {
    // Let go of a wall he stays let go: no jump in mid-air to catch it again higher up.
    case UNITACTION::down:
    case UNITACTION::fall:
    case UNITACTION::jump:
    case UNITACTION::climb_start:
    case UNITACTION::climb_up:
    case UNITACTION::climb_end:
        return;
    case UNITACTION::dangle:
    case UNITACTION::climb_ing:
        if (dir == Dir) {
            float y = 0.0f;
            if (ClimbUp_Check(y) == UNITACTION::climb_end)
                OnClimbEnd(y, 2.0f, 0.1f);
            else
                OnClimbUp(y);
            return;
        }
        // Jumping off the wall.
        UnitPos.x += 0.1f * static_cast<float>(Info::GetRaydirInt(dir));
        PositionUpdate();
        SetDIr(dir);
        break;
    default:
        if (bAttack) SetLayerWeight(0.0f);
        break;
    }
    MainStateChange(UNITACTION::jump, ANIMATIONLIST::baseAni);
    JumpTime = 0.0f;
}

UNITACTION UnitPlayer::Up_Check() {
    const float head = ShownPos().y + Size.y;
    for (const auto& ray : tm_Ray)
        if (ray && RayY(ray->position(), 1.0f, 10.0f) && RayHit.point.y < head) return UNITACTION::stop;
    return UNITACTION::run;
}

UNITACTION UnitPlayer::ClimbUp_Check(float& y) {
    if (!OneOf(MainState, {UNITACTION::fall, UNITACTION::jump, UNITACTION::dangle, UNITACTION::climb_start,
                           UNITACTION::climb_ing, UNITACTION::climb_up, UNITACTION::climb_end})) {
        y = -1.0f;
        return UNITACTION::climb_up;
    }
    const float b = ClimbUpHeight + (MainState == UNITACTION::dangle ? FrontRayList[3] : 0.0f);
    const float ceiling = GetCeilingPos();
    const glm::vec3 shown = ShownPos();
    // From 0.3 behind him toward the wall he faces.
    const float originX = shown.x + (Dir == DIR::Left ? 0.3f : -0.3f);
    auto blocked = [&](float height) { return RayX({originX, height, shown.z}, Dir, 0.5f); };

    const float chest = shown.y + b + FrontRayList[2];
    const float h1 = std::min(chest, ceiling);
    if (!blocked(h1)) {
        y = GetClimbEndY(EnumList::AXISTYPE::World, h1);
        return blocked(shown.y + b + FrontRayList[1]) ? UNITACTION::climb_up : UNITACTION::climb_end;
    }
    if (chest >= ceiling) {
        y = ceiling;
        return UNITACTION::climb_up;
    }
    const float h2 = std::min(shown.y + b + FrontRayList[3], ceiling);
    y = blocked(h2) ? -1.0f : GetClimbEndY(EnumList::AXISTYPE::World, h2);
    return UNITACTION::climb_up;
}

void UnitPlayer::OnClimbUp(float y) {
    const float shownY = ShownPos().y;
    ClimbTime = 0.0f;
    JumpHeight = 0.0f;
    UnitPos.y = shownY;
    ClimbUp_StartY = shownY;
    ClimbUp_EndY = y != -1.0f ? y - FrontRayList[2] : shownY + ClimbUpHeight;
    MainStateChange(UNITACTION::climb_up, ANIMATIONLIST::baseAni);
}

bool UnitPlayer::isHolding() const { return OneOf(MainState, {UNITACTION::dangle, UNITACTION::climb_ing}); }

void UnitPlayer::OnClimbEnd(float y, float timeSpeed, float moveX) {
    if (!isHolding()) return;
    // From where he is shown: hanging below a ledge he pulls himself up all the way, rather than
    // leaping to his chest's height under its top in one frame.
    UnitBase::OnClimbEnd(ShownPos().y, y, timeSpeed, moveX);
}

void UnitPlayer::OnDown() {
    MainStateChange(UNITACTION::down, ANIMATIONLIST::baseAni);
    UnitPos.x = ShownPos().x + (Dir == DIR::Right ? -0.1f : 0.1f);  // away from the wall
}

float UnitPlayer::Push() {
    if (MainState != UNITACTION::push || !sc_PushObj) return 0.0f;
    return sc_PushObj->MoveCheck(Dir);
}

void UnitPlayer::OnSpeech() {
    SpeechTime = 0.0f;
    bSpeech = true;
}

void UnitPlayer::Damage(int damage, DIR targetDir, bool ignore) {
    if (!ignore) {
        if (DamageIgnore) return;
        DamageIgnore = true;
        DamageIgnoreTime = kDamageIgnoreTime;
    }
    Manager* manager = Manager::Instance();
    // Dead, or walking out of a won stage: nothing more can hurt him.
    if (!isLife() || manager->GetMode() == EnumList::MENU::StageComplete) return;
    Sound::Instance()->Play(Sound::SOUNDMENU::Damage_Pc);
    CurrentHp -= std::max(damage - Def, Info::GetDamageMin(manager->GetStageLv()));
    if (!isLife()) return Death();
    PoolFx(targetDir == DIR::Right ? "fx_ChrDamage_01" : "fx_ChrDamage_02", ShownPos(), Dir);
    if (!IsHero()) return;
    StageHud& hud = manager->Hud();
    hud.ShowDamageBg();
    hud.OnHpShake();
    manager->OnCameraShake(EnumList::CAMERASHAKE::middle, true);
    hud.Hp_Update(CurrentHp);
}

void UnitPlayer::DamageKill() { Damage(CurrentHp + 1, DIR::None, false); }

void UnitPlayer::Death() {
    Sound::Instance()->Play(Sound::SOUNDMENU::Death_Pc);
    CurrentHp = 0;
    Manager* manager = Manager::Instance();
    // An NPC's death is the hero's too: the stage is lost.
    manager->YouDie();
    manager->Hud().Hp_Update(0);
    manager->Hud().OnHpShake();
    manager->OnCameraShake(EnumList::CAMERASHAKE::middle, true);
    MainStateChange(UNITACTION::death, ANIMATIONLIST::baseAni);
}

void UnitPlayer::Heal(int value, bool fx) {
    CurrentHp = std::min(Hp, CurrentHp + value);
    if (IsHero()) Manager::Instance()->Hud().Hp_Update(CurrentHp);
    if (!fx && rt::Random::Range(0, 4) != 0) return;
    Sound::Instance()->Play(Sound::SOUNDMENU::Heal);
    PoolManager::Instance()->Show_ObjectPool_Link("fx_Heal01", transform());
}

void UnitPlayer::TriggerItemAction() {
    LifeObj* lock = GetFrontLifeObj();
    if (!lock || lock->Type != EnumList::LIFEOBJTYPE::Key) return;
    bAttack = false;
    if (lock->ItemKeyCheck()) lock->Open();
    MoveStop();
    transform()->SetRotation(Info::GetRotationDir(DIR::Up));  // the model turns to the lock, his facing stays
    if (IsHero()) Manager::Instance()->Hud().HideBtnKey();
}

LifeObj* UnitPlayer::GetFrontLifeObj() {
    const float x = UnitPos.x + (Dir == DIR::Right ? -kFrontProbeShift : kFrontProbeShift);
    const float y = tm_AimPoint ? tm_AimPoint->position().y : ShownPos().y + Size.y * 0.5f;
    if (!rt::Physics::Raycast({x, y, UnitPos.z}, {0.0f, 0.0f, 1.0f}, kFrontProbeLength, Info::CollType_Bg(), RayHit))
        return nullptr;
    rt::GameObject* hit = RayHit.gameObject();
    return hit ? hit->GetComponentInParent<LifeObj>() : nullptr;
}

void UnitPlayer::ShowFx(const std::string& name, DIR dir) {
    rt::GameObject* fx = Manager::Instance()->Show_Fx(name, transform());
    if (fx) fx->transform()->SetLocalRotation(Info::GetRotationDir(dir));
}

void UnitPlayer::Describe(rt::TypeDescription<UnitPlayer>& t) {
    t.Base<UnitBase>();
    t.Field("tm_AimPoint", &UnitPlayer::tm_AimPoint)
        .Field("go_fx_Move", &UnitPlayer::go_fx_Move)
        .Field("ClimbUpHeight", &UnitPlayer::ClimbUpHeight);
}
