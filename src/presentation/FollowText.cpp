/*
 * Keeps a marker over a world point by projecting it from the stage camera to the interface
 * camera. The setters choose the mode and place the marker at once; LateUpdate repeats the
 * placement and, for followed units, checks periodically that the unit is still there.
 */
#include "presentation/FollowText.hpp"

#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/UiProjection.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

namespace {

rt::Camera* ManagerCamera(std::size_t index) {
    Manager* manager = Manager::Find();
    if (!manager || index >= manager->go_Camera.size()) return nullptr;
    rt::GameObject* go = manager->go_Camera[index].get();
    return go ? go->GetComponentInChildren<rt::Camera>(true) : nullptr;
}

}  // namespace

rt::Camera* FollowText::GameCamera() { return ManagerCamera(0); }
rt::Camera* FollowText::UiCamera() { return ManagerCamera(1); }

void FollowText::Awake() {
    if (!Tm) Tm = transform();
}

void FollowText::SetCamera_Init(rt::Camera* game, rt::Camera* ui) {
    gameCamera = game;
    uiCamera = ui;
}

// Fills in only cameras still missing, on every placement, so a marker made before the manager's
// cameras exist picks them up later.
void FollowText::ResolveCameras() {
    if (!gameCamera) gameCamera = GameCamera();
    if (!uiCamera) uiCamera = UiCamera();
}

void FollowText::SetTarget(rt::Transform* tm, float sizeY) {
    Type = EnumList::FOLLOWTYPE::Target;
    Tm_Target = tm;
    go_Target = tm ? tm->gameObject() : nullptr;
    Uiheight = sizeY;
    // A new target gets a full period before its first check.
    time_TargetCheck = 0.0f;
    Place();
}

void FollowText::SetPos(const glm::vec3& pos) {
    Type = EnumList::FOLLOWTYPE::Pos;
    Pos_Target = pos;
    Place();
}

// The position is used as given, without projection, and Place leaves this mode alone afterwards.
void FollowText::SetPos_Ui(const glm::vec3& pos) {
    Type = EnumList::FOLLOWTYPE::UiPos;
    if (Tm) Tm->SetPosition(pos);
}

// Works on the children because switching off the marker's own object would also stop its
// following.
void FollowText::SetVisible(bool val) {
    rt::Transform* tm = transform();
    for (int i = 0; i < tm->childCount(); ++i) tm->GetChild(i)->gameObject()->SetActive(val);
}

// A pooled unit is switched off rather than destroyed, so a live reference alone does not prove
// the target is still in play.
bool FollowText::TargetGone() const { return !Tm_Target || !go_Target || !go_Target->activeInHierarchy(); }

void FollowText::Place() {
    if (Type == EnumList::FOLLOWTYPE::UiPos) return;
    if (Type == EnumList::FOLLOWTYPE::Target) {
        // A target that is lost between checks leaves the marker at Pos_Target until the next
        // check switches it off.
        TargetPos = Tm_Target ? Tm_Target->position() + glm::vec3(0.0f, Uiheight, 0.0f) : Pos_Target;
        Follow = true;
    } else {
        TargetPos = Pos_Target;
    }
    ResolveCameras();
    if (Tm && gameCamera && uiCamera) rt::UiProjection::Place(*Tm, TargetPos, *gameCamera, *uiCamera, true);
}

void FollowText::LateUpdate() {
    Place();
    if (Type != EnumList::FOLLOWTYPE::Target) return;
    time_TargetCheck += rt::Time::deltaTime();
    // A hair under the period, so that six frames of 1/60 s make a check despite rounding.
    if (time_TargetCheck < kTargetCheck - 1e-4f) return;
    time_TargetCheck = 0.0f;
    if (TargetGone()) gameObject()->SetActive(false);
}

void FollowText::Describe(rt::TypeDescription<FollowText>& t) {
    t.Field("Type", &FollowText::Type)
        .Field("Follow", &FollowText::Follow)
        .Field("gameCamera", &FollowText::gameCamera)
        .Field("uiCamera", &FollowText::uiCamera)
        .Field("Tm_Target", &FollowText::Tm_Target)
        .Field("go_Target", &FollowText::go_Target)
        .Field("Pos_Target", &FollowText::Pos_Target)
        .Field("disableIfInvisible", &FollowText::disableIfInvisible)
        .Field("Tm", &FollowText::Tm)
        .Field("Uiheight", &FollowText::Uiheight);
}
