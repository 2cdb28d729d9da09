#pragma once
// The common core of every character on a stage: its logical position (x along the stage, y up,
// z held), facing, hit points and main action state, and the ray probes against the level
// geometry on "BG" that keep it on floors, stop it at walls, let it fall, land, finish a climb
// and slide back from a hit. The hero, zombies and NPCs decide when to move; every action goes
// through MainStateChange, which also picks the animation.
//
// Placement: SetUnitPos also shows the unit where it puts it, so a unit placed while hidden (the
// stage's hero before his first frame, a pooled zombie before it is enabled) appears there, and
// its first frame or its enable, which read the transform, keep that place. Otherwise the shown
// position is written by PositionUpdate only, at the end of the unit's frame.
#include "core/EnumList.hpp"
#include "platform/animation/AnimationCurve.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace rt {
class BoxCollider;
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class UnitAnimation;

class UnitBase : public rt::Behaviour {
public:
    using UNITACTION = EnumList::UNITACTION;
    using ANIMATIONLIST = EnumList::ANIMATIONLIST;
    using DIR = EnumList::DIR;
    using Delegate_Void = std::function<void()>;

    static void Describe(rt::TypeDescription<UnitBase>& t);

    EnumList::UNITTYPE Type = EnumList::UNITTYPE::Player;
    DIR Dir = DIR::Left;
    glm::vec2 Size{0.1f, 0.5f};  // body width and height
    int FloorNum = 0;
    int BlockNum = 0;
    int Hp = 10;  // maximum hit points
    int CurrentHp = 10;
    int Power_Min = 1;
    int Power_Max = 1;
    float MoveSpeed_Run = 1.0f;
    float MoveSpeed_Walk = 1.0f;
    float AttackMoveSpeed = 1.0f;
    rt::Ref<UnitAnimation> sc_UnitAnimation;
    UNITACTION MainState = UNITACTION::idle;
    EnumList::UNITYSTATESUB SubState = EnumList::UNITYSTATESUB::none;
    std::vector<rt::Ref<rt::Transform>> tm_Ray;  // origins of the floor and head probes
    rt::AnimationCurve JumpCurve;                // height over time of a jump
    EnumList::EQUIPWEAPON EquipWeapon = EnumList::EQUIPWEAPON::Gun_0;
    glm::vec3 UnitPos{0.0f};  // logical position; shown with JumpHeight added to y
    std::array<float, 5> FrontRayList{0, 1, 2, 3, 4};  // probe heights above the feet
    bool bAttack = false;
    bool bInit = false;
    rt::CoHandle co_MainChange, co_Attack, co_Death, co_Layer;
    float JumpHeight = 0.0f;
    float JumpTime = 0.0f;
    float ClimbTime = 0.0f;
    float ClimbUp_StartY = 0.0f;
    float ClimbUp_EndY = 0.0f;
    float ClimbEndTimeMul = 2.0f;
    glm::vec3 ClimbEnd_StartPos{0.0f};
    glm::vec3 ClimbEnd_EndPos{0.0f};
    float FallSpeed = 1.5f;
    float FallSpeedAdd = 0.1f;
    float FallSpeedTime = 0.1f;
    rt::RaycastHit RayHit;  // shared by every probe of this unit
    static constexpr std::array<int, 5> FnUsd_Dir{0, -1, 1, 0, 0};  // sign of motion per DIR
    rt::Transform* Tm = nullptr;
    rt::Ref<rt::Transform> Tm_StunPos;
    EnumList::FLOORSTATE FloorState = EnumList::FLOORSTATE::None;
    bool bDamageMove = false;
    float DamageMoveSpeed = 0.0f;
    float DamageMoveTime = 0.0f;
    DIR DamageMoveDir = DIR::None;
    glm::vec2 DamageMoveStopPosX{0.0f};  // allowed x range of a knock-back: (min, max)
    Delegate_Void Event_DamageMoveEnd;

    // ---- life cycle and placement
    virtual void Init();
    void SetUnitPos(const glm::vec3& pos);
    virtual void PositionUpdate();
    void SetDIr(DIR dir);
    glm::vec3 ShownPos() const;

    // ---- moves and states
    void Move(DIR dir, float speed);
    void MoveStop();
    void PlayAnimation(UNITACTION type);
    virtual void MainStateChange(UNITACTION type, ANIMATIONLIST playAni);
    void SubStateChange(EnumList::UNITYSTATESUB type);
    virtual void Damage(int damage, float stopDelay);
    virtual void Death();

    // ---- queries
    bool isLife() const { return CurrentHp > 0; }
    bool isClimb() const;
    bool isAttack() const { return bAttack; }
    bool Down() const { return bDown; }
    void SetDown(bool state);
    // Hit box as (x min, y min, x max, y max): centred on x, standing on the shown y.
    std::array<float, 4> GetCollBoxSize() const;
    // Whether a point lies strictly inside the body, with a full body width to either side.
    bool GetPlayerEnter(float x, float y) const;
    float GetDist(float x) const;
    void PosX_Attach(float x) { UnitPos.x = x; }
    float GetFrontX();
    void SetFloorState(EnumList::FLOORSTATE state) { FloorState = state; }
    // ---- pooled effects
    // One at pos, turned toward facing.
    void PoolFx(const std::string& name, const glm::vec3& pos, DIR facing) const;
    // One riding on the unit at its origin; null when the pool has none to give.
    rt::GameObject* AttachPoolFx(const std::string& name);
    void ShowFx_FloorState(UNITACTION /*type*/) {}

    // ---- attack and layer timing
    void SetAttackState(bool state, float layerWeight);
    rt::Co IE_AttackState(bool state, float layerWeight, float delay);
    void SetLayerWeight(float w);
    void SetLayerWeight(float w, float delay);
    rt::Co IE_SetLayerWeight(float w, float delay);
    rt::Co IE_MainStateChange(UNITACTION type, float delay);
    rt::Co IE_Hide(float delay);
    // Sequences run only on an active unit; on an inactive one these do nothing.
    rt::CoHandle KX_StartCoroutine(rt::Co seq);
    void KX_StopCoroutine(const rt::CoHandle& seq);
    void OnStopCoroutine(const rt::CoHandle& seq);

    // ---- probes
    glm::vec3 GetFrontRayPos(DIR dir, int i) const;
    UNITACTION Front_Check(DIR dir);
    // Where a unit stopped by a wall face at wallX stands: 0.4 of its width out of it.
    float WallStopX(float wallX, DIR dir) const;
    float GetCeilingPos();
    UNITACTION Fall_Check();
    void FloorAttach(UNITACTION action);
    void FloorAttach(float y, UNITACTION action);
    float GetClimbEndY(EnumList::AXISTYPE type, float rayY);
    void OnClimbEnd(float startY, float endY, float timeSpeed, float moveX);
    void OnDamageMove(float targetPosX, float speed);
    void OnDamageMove(float targetPosX, float speed, Delegate_Void onEnd);
    glm::vec2 GetDamageStopPosX(DIR dir);

    // ---- per-frame steps, called by each unit type's frame
    void run_Floor_Check();
    void run_Fall();
    void run_ClimbEnd();
    void run_DamageMove();
    void OnLand();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    // A BG ray along x from origin toward dir's sign; false for a direction without one.
    bool RayX(const glm::vec3& origin, DIR dir, float length);
    bool RayY(const glm::vec3& origin, float sign, float length);
    bool HitTagged(const char* tag) const;
    void PlayAni(ANIMATIONLIST ani, int layer, float crossFade);
    void PlayAni(const char* name, int layer, float crossFade);
    bool IsPlaying(ANIMATIONLIST ani) const;

private:
    void FrontRayPos_Init();
    // The highest BG floor below the two ray transforms, or `none` without one.
    float FloorBelow(float none);

    bool bDown = false;
};
