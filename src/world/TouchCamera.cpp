/*
 * Moves the map rig each frame in three steps: pointer drag, glide to a target, and slide after
 * release. All three place it through SetPos, which applies the limits. Flags settle which one
 * acts: a glide stops the slide and holds off dragging, a drag stops the slide, and a release
 * starts it from the last drag step.
 */
#include "world/TouchCamera.hpp"

#include "meta/Menu_TweenPos.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/UiSystem.hpp"

#include <algorithm>

void TouchCamera::Describe(rt::TypeDescription<TouchCamera>& t) {
    t.Field("sc_Camera", &TouchCamera::sc_Camera)
        .Field("Speed", &TouchCamera::Speed)
        .Field("sc_Menu_TweenPos", &TouchCamera::sc_Menu_TweenPos);
}

void TouchCamera::Awake() { Tm = transform(); }

void TouchCamera::Update() {
    Drag();
    AutoMove();
    Spring();
}

void TouchCamera::Drag() {
    // The lock holds off dragging only; a glide or slide already running goes on.
    if (bMoveLock) return;
    const bool held = rt::Input::GetMouseButton(0) || rt::Input::touchCount() > 0;
    if (!held) {
        oldTouchPositions[0].reset();
        // This also runs for a press that never dragged. SpringStartValue was zeroed when that
        // press began, so the slide then adds no movement.
        if (held_) Release();
        held_ = dragging_ = false;
        return;
    }
    const glm::vec2 pointer =
        rt::Input::touchCount() > 0 ? rt::Input::GetTouch(0).position : rt::Input::mousePosition();
    if (!held_) {
        held_ = true;
        // A press on a button of the interface is the interface's, never a drag of the map.
        rt::ui::UiSystem* ui = rt::ui::UiSystem::Current();
        dragging_ = !(ui && ui->HitTest(pointer));
        SpringStartValue = glm::vec3(0.0f);  // a new press carries no old slide
    }
    if (dragging_ && !bCameraMove && OnMap(pointer)) DragTo(pointer);
}

bool TouchCamera::OnMap(const glm::vec2& pointer) const {
    if (!sc_Camera) return false;
    rt::RaycastHit hit;
    if (!rt::Physics::Raycast(sc_Camera->ScreenPointToRay(pointer), rt::Physics::kInfinity, rt::Physics::kAllLayers, hit))
        return false;
    const rt::GameObject* go = hit.gameObject();
    return go && go->tag() == kMapTag;
}

void TouchCamera::DragTo(const glm::vec2& pointer) {
    StopMoveSpring();
    TweenPanels(true);
    // The first frame over the map only records the pointer, as there is no earlier point to
    // measure from.
    if (!oldTouchPositions[0]) {
        oldTouchPositions[0] = pointer;
        return;
    }
    // Kept at 1 or more so that the division below never divides by zero.
    const float pixelHeight = std::max(sc_Camera->pixelRect().w, 1.0f);
    // Old minus new, so the map follows the pointer: with orthographicSize 5 and height 1000, a
    // pointer moving 100 pixels left gives 0.5, and a Speed of 2 makes that 1 unit to the right.
    const glm::vec2 d = (*oldTouchPositions[0] - pointer) * sc_Camera->orthographicSize / pixelHeight;
    const glm::vec3 v = sc_Camera->transform()->TransformDirection(glm::vec3(d.x, d.y, 0.0f));
    SpringStartValue = glm::vec3(v.x * Speed, 0.0f, v.y * Speed);
    const glm::vec3 at = Tm->position();
    SetPos(glm::vec3(at.x + v.x * Speed, 0.0f, at.z + v.y * Speed));
    oldTouchPositions[0] = pointer;
}

void TouchCamera::Release() {
    // A slide started during a glide would pull the rig off its way to the target.
    if (!bCameraMove) OnMoveSpring();
    TweenPanels(false);
}

void TouchCamera::OnMoveSpring() {
    bMoveSpring = true;
    MoveSpringTime = 0.0f;
}

void TouchCamera::TweenPanels(bool out) {
    for (const auto& panel : sc_Menu_TweenPos)
        if (panel) panel->OnTween(out ? Menu_TweenPos::TWEENDIR::End : Menu_TweenPos::TWEENDIR::Start);
}

void TouchCamera::SetPos(const glm::vec3& pos) {
    Tm->SetPosition(pos);
    // The limits apply in the parent's space, so the world position is set first and read back as
    // local.
    glm::vec3 local = Tm->localPosition();
    local.x = std::clamp(local.x, kMinX, kMaxX);
    local.z = std::clamp(local.z, kMinZ, kMaxZ);
    Tm->SetLocalPosition(local);
}

void TouchCamera::OnCameraMove(const glm::vec3& target) {
    StopMoveSpring();
    CameraMove_Time = 0.0f;
    CameraMovePos = glm::vec3(target.x, 0.0f, target.z);
    bCameraMove = true;
}

void TouchCamera::AutoMove() {
    if (!bCameraMove) return;
    CameraMove_Time += 2.0f * rt::Time::deltaTime();
    const glm::vec3 at = Tm->position();
    // The fraction is taken of the distance still left, not of the whole way: frames of 0.1 s give
    // 0.2 and then 0.4, leaving 0.8 and then 0.48 of it.
    SetPos(at + (CameraMovePos - at) * std::clamp(CameraMove_Time, 0.0f, 1.0f));
    if (CameraMove_Time <= 1.0f) return;
    // Forgets the old pointer position, so a finger still down starts measuring afresh instead of
    // making the rig jump.
    oldTouchPositions = {};
    SetPos(CameraMovePos);
    bCameraMove = false;
}

void TouchCamera::Spring() {
    if (!bMoveSpring) return;
    MoveSpringTime += rt::Time::deltaTime();
    const float s = std::clamp(MoveSpringTime, 0.0f, 1.0f);
    // The added step fades evenly: three quarters of the last drag step after 0.25 s, half after
    // 0.5 s, nothing at 1 s.
    SetPos(Tm->position() + SpringStartValue * (1.0f - s));
    if (MoveSpringTime >= 1.0f) bMoveSpring = false;
}
