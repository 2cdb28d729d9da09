/*
 * Gives the hero, zombies and NPCs their common body: main state, floor and wall probes, falling
 * and landing, the end of a climb and being knocked back. UnitPos is the logical position; the
 * run_ steps change it, and PositionUpdate writes it plus JumpHeight to the transform, which the
 * probes read through ShownPos. MainStateChange sets MainState together with its clip, and
 * MainState decides what most steps do. The probes share RayHit, which holds only the latest
 * result, so it has to be used before the next cast.
 */
#include "units/UnitBase.hpp"

#include "core/EnumNames.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "platform/animation/AnimationCurveCodec.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "units/UnitAnimation.hpp"
#include "units/UnitStates.hpp"
#include "world/PoolManager.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

using unit_states::Dt;
using unit_states::OneOf;
using UNITACTION = EnumList::UNITACTION;
using ANIMATIONLIST = EnumList::ANIMATIONLIST;
using DIR = EnumList::DIR;

constexpr float kRayLength = 10.0f;  // floors, ceilings and walls further than this are not seen

int Sign(DIR dir) {
    const auto i = static_cast<std::size_t>(dir);
    // A direction outside the table counts as 0, so Move does not shift the unit and RayX reports
    // no hit.
    return i < UnitBase::FnUsd_Dir.size() ? UnitBase::FnUsd_Dir[i] : 0;
}

}  // namespace

// ---------------------------------------------------------------- life cycle and placement

void UnitBase::Awake() {
    Tm = transform();
    if (!sc_UnitAnimation) sc_UnitAnimation = GetComponent<UnitAnimation>();
}

void UnitBase::OnEnable() { Init(); }

void UnitBase::Start() {
    FrontRayPos_Init();
    // PositionUpdate writes UnitPos back to the transform, so it has to start from where the
    // object was placed, or the unit would jump away.
    UnitPos = transform()->position();
    Tm_StunPos = Info::GetFindTm("Bip001 Neck", transform());
}

void UnitBase::FrontRayPos_Init() {
    // Zombies look ahead at three heights, the hero and NPCs at five (foot to dangle).
    if (Type == EnumList::UNITTYPE::Zombie) {
        // With Size.y = 1.8 the heights are 0.05, 0.65 and 1.25 above the unit's origin.
        for (int i = 0; i < 3; ++i) FrontRayList[i] = Size.y / 3.0f * static_cast<float>(i) + 0.05f;
    } else {
        // With Size.y = 1.8 the heights are 0.05, 0.5, 0.95, 1.4 and 1.85, the last just above the
        // body.
        for (int i = 0; i < 5; ++i) FrontRayList[i] = Size.y * 0.25f * static_cast<float>(i) + 0.05f;
    }
}

// Runs each time the object is enabled, so a unit that is switched off and on again starts over
// with full health.
void UnitBase::Init() {
    if (sc_UnitAnimation) sc_UnitAnimation->Init();
    // The death state switches the collider off; a reused unit needs it back.
    if (auto* box = GetComponent<rt::BoxCollider>()) box->SetEnabled(true);
    MainStateChange(UNITACTION::idle, ANIMATIONLIST::baseAni);
    // MainStateChange has no clip for idle and returns at once if the unit is idle already, so the
    // clip is asked for separately.
    PlayAnimation(UNITACTION::idle);
    bDamageMove = false;
    CurrentHp = Hp;
    bAttack = false;
    bInit = true;
    // A delayed state change or layer weight still waiting from before would otherwise hit the
    // freshly reset unit. The knock-back callback is then dropped without being called.
    for (rt::CoHandle* seq : {&co_MainChange, &co_Attack, &co_Death, &co_Layer}) OnStopCoroutine(*seq);
    Event_DamageMoveEnd = nullptr;
}

// Places the unit at once, without waiting for PositionUpdate. The floor is worked out before the
// block, because the block lookup takes the floor number.
void UnitBase::SetUnitPos(const glm::vec3& pos) {
    JumpHeight = 0.0f;
    UnitPos = pos;
    FloorNum = Info::GetFloorNum(pos.y);
    BlockNum = Manager::Instance()->GetBlockNum(FloorNum, pos.x);
    transform()->SetPosition(pos);
}

glm::vec3 UnitBase::ShownPos() const { return transform()->position(); }

void UnitBase::PositionUpdate() {
    transform()->SetPosition({UnitPos.x, UnitPos.y + JumpHeight, UnitPos.z});
    // Only the block follows the unit here. FloorNum keeps its value during a jump or fall and is
    // renewed by FloorAttach, SetUnitPos or the end of a climb.
    BlockNum = Manager::Instance()->GetBlockNum(FloorNum, UnitPos.x);
}

void UnitBase::SetDIr(DIR dir) {
    transform()->SetRotation(Info::GetRotationDir(dir));
    Dir = dir;
}

// ---------------------------------------------------------------- moves and states

void UnitBase::Move(DIR dir, float speed) { UnitPos.x += Dt() * static_cast<float>(Sign(dir)) * speed; }

void UnitBase::MoveStop() {
    // Letting go of the controls must not cut short a fall, a jump or a stun, so these states are
    // left to end by themselves.
    if (OneOf(MainState, {UNITACTION::idle, UNITACTION::fall, UNITACTION::jump, UNITACTION::stop})) return;
    PlayAnimation(UNITACTION::idle);
    MainStateChange(UNITACTION::idle, ANIMATIONLIST::baseAni);
}

void UnitBase::PlayAni(ANIMATIONLIST ani, int layer, float crossFade) {
    if (sc_UnitAnimation) sc_UnitAnimation->Play(ani, layer, crossFade);
}

void UnitBase::PlayAni(const char* name, int layer, float crossFade) {
    if (sc_UnitAnimation) sc_UnitAnimation->Play(name, layer, crossFade);
}

bool UnitBase::IsPlaying(ANIMATIONLIST ani) const {
    return sc_UnitAnimation && sc_UnitAnimation->IsPlaying(std::string(EnumName(ani)));
}

// Plays a clip without touching MainState; an action not listed plays nothing.
void UnitBase::PlayAnimation(UNITACTION type) {
    switch (type) {
    case UNITACTION::idle: return PlayAni(ANIMATIONLIST::idle, 0, 0.1f);
    case UNITACTION::runLoop: return PlayAni(ANIMATIONLIST::runLoop, 0, 0.1f);
    case UNITACTION::land: return PlayAni(ANIMATIONLIST::land, 0, 0.1f);
    case UNITACTION::damage: return PlayAni("damage01", 0, 0.0f);
    default: return;
    }
}

// Starts the clip that belongs to the new state, then records the state. baseAni asks for the
// state's own clip; for walk and stop another value chooses the clip, for fall and down it makes
// no difference, and elsewhere it means that no clip is played here. Asking for the current state
// does nothing, so a running clip is not restarted.
void UnitBase::MainStateChange(UNITACTION type, ANIMATIONLIST playAni) {
    if (type == MainState) return;
    const bool airborne = MainState == UNITACTION::fall || MainState == UNITACTION::jump;
    if (type == UNITACTION::run && airborne) return;  // steering in the air keeps the air state
    const bool own = playAni == ANIMATIONLIST::baseAni;
    switch (type) {
    case UNITACTION::run:
        if (own && sc_UnitAnimation) sc_UnitAnimation->PlayRun();
        break;
    case UNITACTION::walk:
        if (playAni == ANIMATIONLIST::walk) PlayAni("walk", 1, 0.1f);
        if (playAni == ANIMATIONLIST::walk_back) PlayAni("walk_back", 1, 0.1f);
        break;
    case UNITACTION::death:
        if (auto* box = GetComponent<rt::BoxCollider>()) box->SetEnabled(false);
        if (own) PlayAni(ANIMATIONLIST::death01, 0, 0.1f);
        break;
    case UNITACTION::fall:
    case UNITACTION::down:
        // Each fall builds up its speed from zero instead of carrying on from the one before.
        FallSpeedAdd = 0.0f;
        PlayAni(ANIMATIONLIST::fall, 0, 0.1f);
        break;
    case UNITACTION::jump:
        if (own) PlayAni("jump", 0, 0.1f);
        break;
    case UNITACTION::stop:
        if (!own && playAni != ANIMATIONLIST::None) PlayAni(playAni, 0, 0.0f);
        break;
    case UNITACTION::damage:
    case UNITACTION::damageMove:
        if (own) PlayAni(ANIMATIONLIST::damage, 0, 0.0f);
        break;
    case UNITACTION::dangle:
        if (own) PlayAni(ANIMATIONLIST::dangle01, 0, 0.1f);
        break;
    case UNITACTION::climb_start:
        if (own) PlayAni(ANIMATIONLIST::climb_start01, 0, 0.1f);
        break;
    case UNITACTION::climb_ing:
        if (own) PlayAni(ANIMATIONLIST::climb_ing01, 0, 0.1f);
        break;
    case UNITACTION::climb_up:
        if (own) PlayAni(ANIMATIONLIST::climb_up01, 0, 0.1f);
        break;
    case UNITACTION::climb_end:
        if (own) PlayAni(ANIMATIONLIST::climb_end01, 0, 0.1f);
        break;
    case UNITACTION::push:
        if (own) PlayAni(ANIMATIONLIST::push01_move, 0, 0.1f);
        break;
    default:
        break;
    }
    MainState = type;
}

void UnitBase::SubStateChange(EnumList::UNITYSTATESUB type) {
    if (SubState != type) SubState = type;
}

// A stopDelay of 0, or a hit after which isLife() is false, only lowers the health; Death is not
// called from here. The damage clip is played apart from the state change, because a second hit
// during a stun finds the state already at stop and MainStateChange returns early.
void UnitBase::Damage(int damage, float stopDelay) {
    CurrentHp -= damage;
    if (stopDelay == 0.0f || !isLife()) return;
    MainStateChange(UNITACTION::stop, ANIMATIONLIST::baseAni);
    // A new hit restarts the stun: with two delays of 0.5 s, the second hit coming 0.3 s after the
    // first, the unit is idle again at 0.8 s.
    KX_StopCoroutine(co_MainChange);
    PlayAni(ANIMATIONLIST::damage, 0, 0.0f);
    co_MainChange = KX_StartCoroutine(IE_MainStateChange(UNITACTION::idle, stopDelay));
}

void UnitBase::Death() { MainStateChange(UNITACTION::death, ANIMATIONLIST::baseAni); }

// ---------------------------------------------------------------- queries

bool UnitBase::isClimb() const {
    return OneOf(MainState, {UNITACTION::dangle, UNITACTION::climb_start, UNITACTION::climb_ing, UNITACTION::climb_up,
                             UNITACTION::climb_end});
}

void UnitBase::SetDown(bool state) {
    if (Type == EnumList::UNITTYPE::Zombie) bDown = state;
}

// Returns left, bottom, right and top. The height comes from the transform, so a jump counts: a
// body of 0.6 by 1.8 at x = 2 and shown y = 1 gives 1.7, 1, 2.3 and 2.8.
std::array<float, 4> UnitBase::GetCollBoxSize() const {
    const float shownY = ShownPos().y;
    return {UnitPos.x - Size.x * 0.5f, shownY, UnitPos.x + Size.x * 0.5f, shownY + Size.y};
}

// Reaches a full Size.x to either side, twice as wide as GetCollBoxSize. A point exactly on the
// edge is outside.
bool UnitBase::GetPlayerEnter(float x, float y) const {
    const float shownY = ShownPos().y;
    return x > UnitPos.x - Size.x && x < UnitPos.x + Size.x && y > shownY && y < shownY + Size.y;
}

// Signed: positive when the unit's x is greater than the given one.
float UnitBase::GetDist(float x) const { return ShownPos().x - x; }

float UnitBase::GetFrontX() { return RayX(ShownPos(), Dir, kRayLength) ? RayHit.point.x : kRayLength; }

// ---------------------------------------------------------------- attack and layer timing

void UnitBase::SetAttackState(bool state, float layerWeight) {
    bAttack = state;
    SetLayerWeight(layerWeight);
}

rt::Co UnitBase::IE_AttackState(bool state, float layerWeight, float delay) {
    co_await rt::WaitForSeconds{delay};
    if (!gameObject()->activeInHierarchy()) co_return;
    SetAttackState(state, layerWeight);
}

void UnitBase::SetLayerWeight(float w) {
    // A delayed weight still waiting would otherwise overwrite this newer one.
    KX_StopCoroutine(co_Layer);
    if (sc_UnitAnimation) sc_UnitAnimation->SetLayerWeight(w);
}

void UnitBase::SetLayerWeight(float w, float delay) {
    KX_StopCoroutine(co_Layer);
    co_Layer = KX_StartCoroutine(IE_SetLayerWeight(w, delay));
}

rt::Co UnitBase::IE_SetLayerWeight(float w, float delay) {
    co_await rt::WaitForSeconds{delay};
    if (gameObject()->activeInHierarchy() && sc_UnitAnimation) sc_UnitAnimation->SetLayerWeight(w);
}

rt::Co UnitBase::IE_MainStateChange(UNITACTION type, float delay) {
    co_await rt::WaitForSeconds{delay};
    // Death is final: a stun or knock-down that runs out after the unit has died must not bring it
    // back to idle.
    if (gameObject()->activeInHierarchy() && MainState != UNITACTION::death)
        MainStateChange(type, ANIMATIONLIST::baseAni);
}

rt::Co UnitBase::IE_Hide(float delay) {
    co_await rt::WaitForSeconds{delay};
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

// On an inactive object the sequence is not started and the handle is empty. OnStopCoroutine
// ignores empty handles, so callers can store and later stop the result without testing it.
rt::CoHandle UnitBase::KX_StartCoroutine(rt::Co seq) {
    if (!gameObject()->activeInHierarchy()) return {};
    return StartCoroutine(std::move(seq));
}

void UnitBase::KX_StopCoroutine(const rt::CoHandle& seq) {
    if (gameObject()->activeInHierarchy()) OnStopCoroutine(seq);
}

void UnitBase::OnStopCoroutine(const rt::CoHandle& seq) {
    if (seq) StopCoroutine(seq);
}

// ---------------------------------------------------------------- probes

bool UnitBase::RayX(const glm::vec3& origin, DIR dir, float length) {
    const int sign = Sign(dir);
    if (sign == 0) return false;
    return rt::Physics::Raycast(origin, {static_cast<float>(sign), 0.0f, 0.0f}, length, Info::CollType_Bg(), RayHit);
}

bool UnitBase::RayY(const glm::vec3& origin, float sign, float length) {
    return rt::Physics::Raycast(origin, {0.0f, sign, 0.0f}, length, Info::CollType_Bg(), RayHit);
}

// Asks about the latest probe of any kind, so it has to come right after the cast it is meant for.
bool UnitBase::HitTagged(const char* tag) const {
    const rt::GameObject* go = RayHit.gameObject();
    return go && go->CompareTag(tag);
}

glm::vec3 UnitBase::GetFrontRayPos(DIR dir, int i) const {
    // From the back edge, so a probe cast over one body width spans the whole body.
    const glm::vec3 shown = ShownPos();
    // Facing right at x = 2 with Size.x = 0.6 the origin is 1.7, and a ray of 0.6 ends at 2.3, the
    // front edge.
    const float s = dir == DIR::Right ? -1.0f : 1.0f;
    return {shown.x + s * Size.x * 0.5f, shown.y + FrontRayList[static_cast<std::size_t>(i)], shown.z};
}

UNITACTION UnitBase::Front_Check(DIR dir) {
    // Only heights 0 to 2 are used, as these are the ones a zombie has too. The first hit from the
    // top settles it.
    for (int i = 2; i >= 0; --i) {
        if (!RayX(GetFrontRayPos(dir, i), dir, Size.x)) continue;
        // SetUnitPos clears JumpHeight, so the shown y is passed in to keep the height a jump has
        // reached.
        SetUnitPos({WallStopX(RayHit.point.x, dir), ShownPos().y, 0.0f});
        return UNITACTION::stop;
    }
    return UNITACTION::run;
}

// Stops the centre 0.4 body widths from the wall. That is less than half, so the next front probe
// still meets it: with the wall at 5 and Size.x = 0.6, facing right, the unit stops at 4.76 and
// its probe reaches 5.06.
float UnitBase::WallStopX(float wallX, DIR dir) const { return wallX + 0.4f * Size.x * (dir == DIR::Left ? 1.0f : -1.0f); }

float UnitBase::GetCeilingPos() {
    return RayY(GetFrontRayPos(Dir, 0), 1.0f, kRayLength) ? RayHit.point.y - 0.05f : kRayLength;
}

// Takes the highest floor under the rays, so a unit partly over an edge is still held up. `none`
// comes back when no ray hits, and must lie below every real floor because the maximum starts from
// it.
float UnitBase::FloorBelow(float none) {
    float highest = none;
    for (const auto& ray : tm_Ray)
        if (ray && RayY(ray->position(), -1.0f, kRayLength)) highest = std::max(highest, RayHit.point.y);
    return highest;
}

// Small differences count as standing, so the state does not flicker. With the feet at 2.0, a
// floor at 2.02 gives land, one at 1.99 gives none and one at 1.9 gives fall. With no floor in
// reach, -10000 also gives fall.
UNITACTION UnitBase::Fall_Check() {
    const float highest = FloorBelow(-10000.0f);
    const float shownY = ShownPos().y;
    if (highest > shownY + 0.01f) return UNITACTION::land;  // feet inside a floor: snap up
    if (highest < shownY - 0.015f) {
        // A drop of more than 0.5 marks the zombie to land knocked down; OnLand uses up the mark.
        if (Type == EnumList::UNITTYPE::Zombie && !bDown && highest < shownY - 0.5f) bDown = true;
        return UNITACTION::fall;
    }
    return UNITACTION::none;
}

void UnitBase::FloorAttach(UNITACTION action) { FloorAttach(FloorBelow(-1000.0f), action); }

// Changes only the logical position; the transform follows with the next PositionUpdate.
void UnitBase::FloorAttach(float y, UNITACTION action) {
    JumpHeight = 0.0f;
    UnitPos.y = y;
    FloorNum = Info::GetFloorNum(y);
    if (action != UNITACTION::none) PlayAnimation(action);
}

// Casts down from a point 0.3 ahead of the unit to find the floor it will climb onto. rayY is an
// absolute height for World and otherwise an offset from the shown y; with nothing below, the
// result is 0.
float UnitBase::GetClimbEndY(EnumList::AXISTYPE type, float rayY) {
    const glm::vec3 shown = ShownPos();
    const glm::vec3 origin{shown.x + (Dir == DIR::Right ? 0.3f : -0.3f),
                           type == EnumList::AXISTYPE::World ? rayY : shown.y + rayY, shown.z};
    return RayY(origin, -1.0f, kRayLength) ? RayHit.point.y : 0.0f;
}

// Lays out the straight line that run_ClimbEnd follows. The trip takes 1 / timeSpeed seconds, so 2
// means half a second. JumpHeight is cleared so that UnitPos alone gives the height.
void UnitBase::OnClimbEnd(float startY, float endY, float timeSpeed, float moveX) {
    const glm::vec3 shown = ShownPos();
    ClimbTime = 0.0f;
    JumpHeight = 0.0f;
    ClimbEnd_StartPos = {shown.x, startY, shown.z};
    ClimbEndTimeMul = timeSpeed;
    const float d = Dir == DIR::Left ? -1.0f : 1.0f;
    ClimbEnd_EndPos = {shown.x + d * moveX, endY, shown.z};
    MainStateChange(UNITACTION::climb_end, ANIMATIONLIST::baseAni);
}

void UnitBase::OnDamageMove(float targetPosX, float speed) {
    bAttack = false;
    DamageMoveTime = 0.0f;
    DamageMoveSpeed = speed;
    bDamageMove = true;
    MainStateChange(UNITACTION::damageMove, ANIMATIONLIST::baseAni);
    // The stop limit is looked up on the side away from the target: with the target at 5 and the
    // unit at 3, that is Left.
    DamageMoveDir = targetPosX >= UnitPos.x ? DIR::Left : DIR::Right;
    DamageMoveStopPosX = GetDamageStopPosX(DamageMoveDir);
}

void UnitBase::OnDamageMove(float targetPosX, float speed, Delegate_Void onEnd) {
    OnDamageMove(targetPosX, speed);
    Event_DamageMoveEnd = std::move(onEnd);
}

// Returns the lowest and highest x the centre may reach. A wall at 5 on the right with Size.x =
// 0.6 gives -100 and 4.7; run_DamageMove checks only the bound on the DamageMoveDir side, so the
// other is merely wide.
glm::vec2 UnitBase::GetDamageStopPosX(DIR dir) {
    const glm::vec3 shown = ShownPos();
    // No wall in sight: no limit, wherever along the stage it stands.
    constexpr float kOpen = std::numeric_limits<float>::max();
    if (!RayX({shown.x, shown.y + 0.1f, shown.z}, dir, kRayLength)) return {-kOpen, kOpen};
    if (dir == DIR::Right) return {-100.0f, RayHit.point.x - Size.x * 0.5f};
    return {RayHit.point.x + Size.x * 0.5f, 100.0f};
}

// ---------------------------------------------------------------- per-frame steps

void UnitBase::run_Floor_Check() {
    // States not listed, the climbing ones among them, are not held to a floor here.
    switch (MainState) {
    case UNITACTION::idle:
    case UNITACTION::run:
    case UNITACTION::attack:
    case UNITACTION::stop:
    case UNITACTION::push: {
        const UNITACTION probe = Fall_Check();
        if (probe == UNITACTION::land) {
            FloorAttach(UNITACTION::land);
            OnLand();
        } else if (probe == UNITACTION::fall) {
            // A stunned zombie that loses its floor lands knocked down.
            if (MainState == UNITACTION::stop) SetDown(true);
            MainStateChange(UNITACTION::fall, ANIMATIONLIST::baseAni);
        }
        break;
    }
    case UNITACTION::jump:
        // The floor is ignored until JumpTime passes 0.3, so the take-off is not taken for a
        // landing.
        if (JumpTime > 0.3f && Fall_Check() == UNITACTION::land) {
            FloorAttach(UNITACTION::land);
            OnLand();
        }
        break;
    case UNITACTION::fall:
    case UNITACTION::down:
        // Landing is noticed once the feet have sunk more than 0.01 into the floor; FloorAttach
        // then lifts them back onto it.
        if (Fall_Check() == UNITACTION::land) {
            FloorAttach(UNITACTION::land);
            OnLand();
        }
        break;
    case UNITACTION::damageMove:
    case UNITACTION::damageMoveFall: {
        const UNITACTION probe = Fall_Check();
        if (probe == UNITACTION::land) {
            FloorAttach(UNITACTION::land);
            // OnLand is left out here, since it would turn the knock-back into idle.
            MainStateChange(UNITACTION::damageMove, ANIMATIONLIST::baseAni);
        } else if (probe == UNITACTION::fall) {
            MainStateChange(UNITACTION::damageMoveFall, ANIMATIONLIST::baseAni);
        }
        break;
    }
    default:
        break;
    }
}

void UnitBase::run_Fall() {
    if (!OneOf(MainState, {UNITACTION::fall, UNITACTION::down, UNITACTION::damageMoveFall})) return;
    // The added speed grows by 2 per second. With FallSpeed = 3 and a frame of 0.02 s, the first
    // step is (0.04 + 3) * 0.02 = 0.0608.
    FallSpeedAdd += 2.0f * Dt();
    UnitPos.y -= (FallSpeedAdd + FallSpeed) * Dt();
}

void UnitBase::OnLand() {
    // The mark is used up by one landing: the unit lies stopped for 1.5 s and then goes idle.
    if (bDown) {
        bDown = false;
        MainStateChange(UNITACTION::stop, ANIMATIONLIST::down01);
        // An earlier stun about to end would otherwise get the unit up before the 1.5 s are over.
        KX_StopCoroutine(co_MainChange);
        co_MainChange = KX_StartCoroutine(IE_MainStateChange(UNITACTION::idle, 1.5f));
        return;
    }
    MainStateChange(UNITACTION::idle, ANIMATIONLIST::baseAni);
    PlayAnimation(Type == EnumList::UNITTYPE::Zombie ? UNITACTION::idle : UNITACTION::land);
}

void UnitBase::run_ClimbEnd() {
    if (MainState != UNITACTION::climb_end) return;
    ClimbTime += Dt() * ClimbEndTimeMul;
    // Clamped so that a long last frame ends exactly on the end point: a ClimbTime of 1.05 still
    // gives 1.
    const float t = std::clamp(ClimbTime, 0.0f, 1.0f);
    UnitPos = ClimbEnd_StartPos + (ClimbEnd_EndPos - ClimbEnd_StartPos) * t;
    if (ClimbTime < 1.0f) return;
    // Renewed only on arrival, because on the way y passes through heights between the two ends.
    FloorNum = Info::GetFloorNum(UnitPos.y);
    if (Type == EnumList::UNITTYPE::Player) Manager::Instance()->CameraAttach();
    MoveStop();
}

void UnitBase::run_DamageMove() {
    // Depends on the flag, not on MainState, so the slide goes on when the floor check switches
    // between damageMove and damageMoveFall.
    if (!bDamageMove) return;
    DamageMoveTime += Dt();
    // Slides backwards from its facing; attackers turn their victim toward them first.
    Move(Dir == DIR::Right ? DIR::Left : DIR::Right, DamageMoveSpeed);
    if (DamageMoveDir == DIR::Right && UnitPos.x > DamageMoveStopPosX.y) UnitPos.x = DamageMoveStopPosX.y;
    if (DamageMoveDir == DIR::Left && UnitPos.x < DamageMoveStopPosX.x) UnitPos.x = DamageMoveStopPosX.x;
    // The slide ends on the first frame past 0.15 s, so a speed of 4 carries the unit about 0.6
    // unless a wall limit holds it.
    if (DamageMoveTime <= 0.15f) return;
    bDamageMove = false;
    // The member is emptied before the call, so a callback that starts another knock-back can
    // store a new one without losing it.
    if (auto onEnd = std::exchange(Event_DamageMoveEnd, nullptr)) onEnd();
}

// ---------------------------------------------------------------- content

void UnitBase::PoolFx(const std::string& name, const glm::vec3& pos, DIR facing) const {
    rt::GameObject* fx = PoolManager::Instance()->Show_ObjectPool_Go(name, pos);
    if (!fx) return;
    // Pooled effects are used again, so rotation and scale are set each time and do not depend on
    // the last use.
    fx->transform()->SetRotation(Info::GetRotationDir(facing));
    fx->transform()->SetLocalScale(glm::vec3(1.0f));
}

rt::GameObject* UnitBase::AttachPoolFx(const std::string& name) {
    rt::GameObject* fx = PoolManager::Instance()->Show_ObjectPool_Go(name, ShownPos());
    if (!fx) return nullptr;
    // Parented first, because the local reset that follows is relative to the parent.
    fx->transform()->SetParent(transform(), false);
    Info::TransformLocalReset(fx->transform());
    return fx;
}

void UnitBase::Describe(rt::TypeDescription<UnitBase>& t) {
    t.Field("Type", &UnitBase::Type)
        .Field("Size", &UnitBase::Size)
        .Field("Hp", &UnitBase::Hp)
        .Field("Power_Min", &UnitBase::Power_Min)
        .Field("Power_Max", &UnitBase::Power_Max)
        .Field("MoveSpeed_Run", &UnitBase::MoveSpeed_Run)
        .Field("MoveSpeed_Walk", &UnitBase::MoveSpeed_Walk)
        .Field("AttackMoveSpeed", &UnitBase::AttackMoveSpeed)
        .Field("sc_UnitAnimation", &UnitBase::sc_UnitAnimation)
        .Field("tm_Ray", &UnitBase::tm_Ray)
        .Field("JumpCurve", &UnitBase::JumpCurve);
}
