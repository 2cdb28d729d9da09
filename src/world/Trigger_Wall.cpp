/*
 * Keeps a wall shut until the hero holds the key of its Type, and meets him in the speech area
 * with a bubble or a one-time camera ride to a target and back. Update drives it all: it runs the
 * bubble's clock, moves the ride on, looks for the key and only then tests the rectangle.
 * ShowTarget says that a ride is under way, ShowTargetState which leg it is on. StartShow stops
 * play and slows time, and EndShow undoes both, so the two must stay paired.
 */
#include "world/Trigger_Wall.hpp"

#include "core/BoxArea.hpp"
#include "core/FloatingIcons.hpp"
#include "core/Manager.hpp"
#include "core/StageHud.hpp"
#include "core/UnitRoster.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "world/TriggerBase.hpp"

#include <algorithm>

namespace {
void ShowHud(Manager& manager) {
    if (manager.sc_Ui_InGameInfo) manager.sc_Ui_InGameInfo->gameObject()->SetActive(true);
}
}  // namespace

void Trigger_Wall::Awake() { Tm = transform(); }

void Trigger_Wall::OnEnable() {
    TriggerBase::Area_Make(SpeechArea.get(), *this, StartPos, EndPos);
    // ShowTargetState is not reset here: after a finished ride it is End, so another enabling
    // shuts the wall again but brings no second ride.
    if (Coll_WallBox) Coll_WallBox->SetEnabled(true);
    bWall = true;
    bShowSpeech = false;
    ShowTarget = false;
}

void Trigger_Wall::Update() {
    if (bShowSpeech) {
        SpeechTime += rt::Time::deltaTime();
        if (SpeechTime > kSpeechEvery) bShowSpeech = false;
    }
    // Comes before the bWall test so that a ride under way still finishes, and play resumes, after
    // the key has opened the wall.
    ShowStep();
    if (!bWall) return;
    Manager* manager = Manager::Instance();
    if (manager->GetItemKey(Type) > 0) {
        bWall = false;
        if (Coll_WallBox) Coll_WallBox->SetEnabled(false);
        return;
    }
    if (!manager->sc_Player) return;
    const glm::vec3 hero = manager->GetPlayerPos_Vector2();
    if (!BoxArea::Contains(StartPos, EndPos, hero.x, hero.y)) return;
    // A hero who comes in moving gets the bubble first; the ride waits for a frame in which he is
    // idle.
    if (ShowTargetState == EnumList::EVENTSTATE::Ready && manager->Units().GetPlayerMainState() == EnumList::UNITACTION::idle)
        StartShow();
    else if (!bShowSpeech)
        Speak();
}

void Trigger_Wall::StartShow() {
    Manager* manager = Manager::Instance();
    manager->bGamePlay = false;
    ShowTarget = true;
    manager->OnTimeScale(kShowSlowDown);
    ShowTargetTime = 0.0f;
    ShowTargetState = EnumList::EVENTSTATE::Play;
    ShowHud(*manager);
}

void Trigger_Wall::Speak() {
    Manager* manager = Manager::Instance();
    UnitRoster& units = manager->Units();
    manager->Icons().ShowIconSpeechBubble(SpeechBubble_Type, Talk_Type, manager->GetPlayerFloorNum(), units.GetPlayerTm(),
                                          units.GetPlayerSize_y());
    // The clock starts over with each bubble; once it passes kSpeechEvery, Update allows the next
    // one if he is still inside.
    SpeechTime = 0.0f;
    bShowSpeech = true;
}

void Trigger_Wall::ShowStep() {
    if (!ShowTarget) return;
    // Unscaled time keeps the ride's pace apart from the slow-down StartShow asked for. A leg from
    // 0 to 1 takes 1 / kShowSpeed real seconds, and kShowHold is measured on the same clock.
    ShowTargetTime += rt::Time::unscaledDeltaTime() * kShowSpeed;
    // The frame that ends a leg may reach 1.2; held at 1, the camera stops at the end point
    // instead of passing it.
    const float t = std::clamp(ShowTargetTime, 0.0f, 1.0f);
    Manager* manager = Manager::Instance();
    switch (ShowTargetState) {
        case EnumList::EVENTSTATE::Play:
            manager->SetCameraPos(Between(Tm->position(), Target(), t));
            if (ShowTargetTime > 1.0f) {
                ShowTargetTime = 0.0f;
                ShowTargetState = EnumList::EVENTSTATE::Hit;
            }
            break;
        case EnumList::EVENTSTATE::Hit:
            manager->SetCameraPos(Target());
            if (ShowTargetTime > kShowHold) {
                ShowTargetTime = 0.0f;
                ShowTargetState = EnumList::EVENTSTATE::End;
            }
            break;
        case EnumList::EVENTSTATE::End:
            manager->SetCameraPos(Between(Target(), Tm->position(), t));
            if (ShowTargetTime > 1.0f) EndShow();
            break;
        default: break;
    }
}

void Trigger_Wall::EndShow() {
    Manager* manager = Manager::Instance();
    ShowTarget = false;
    manager->OnStopTimeScale();  // a slow-down still under way would undo it
    rt::Time::SetTimeScale(1.0f);
    ShowHud(*manager);
    manager->CameraAttach();
    manager->bGamePlay = true;
}

// From x 10 to x 30 at t 0.25 this gives 10 + 20 * 0.25 = 15.
glm::vec3 Trigger_Wall::Between(const glm::vec3& from, const glm::vec3& to, float t) { return from + (to - from) * t; }

// Without a target the camera stays over the wall.
glm::vec3 Trigger_Wall::Target() const { return tm_ShowTarget ? tm_ShowTarget->position() : Tm->position(); }

void Trigger_Wall::Describe(rt::TypeDescription<Trigger_Wall>& t) {
    // StartPos, EndPos, bWall, bShowSpeech and ShowTarget are overwritten at each enabling.
    // ShowTargetState is not, and Update starts a ride only from Ready.
    t.Field("Type", &Trigger_Wall::Type)
        .Field("SpeechBubble_Type", &Trigger_Wall::SpeechBubble_Type)
        .Field("Talk_Type", &Trigger_Wall::Talk_Type)
        .Field("SpeechArea", &Trigger_Wall::SpeechArea)
        .Field("Coll_WallBox", &Trigger_Wall::Coll_WallBox)
        .Field("ShowTarget", &Trigger_Wall::ShowTarget)
        .Field("ShowAnimation", &Trigger_Wall::ShowAnimation)
        .Field("tm_ShowTarget", &Trigger_Wall::tm_ShowTarget)
        .Field("ShowTargetTime", &Trigger_Wall::ShowTargetTime)
        .Field("ShowTargetState", &Trigger_Wall::ShowTargetState)
        .Field("StartPos", &Trigger_Wall::StartPos)
        .Field("EndPos", &Trigger_Wall::EndPos)
        .Field("bWall", &Trigger_Wall::bWall)
        .Field("bShowSpeech", &Trigger_Wall::bShowSpeech)
        .Field("SpeechTime", &Trigger_Wall::SpeechTime)
        .Required("SpeechArea")
        .Required("Coll_WallBox");
}
