/*
 * Flies one star per component from a start to an end point. SetMove arms the flight, then Update
 * waits in Ready, moves the icon in Play and finally hides it and reports the arrival.
 */
#include "meta/MoveStar.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

#include <algorithm>

namespace {

constexpr float kLeaveGap = 0.3f;  // seconds between stars of rising numbers

}  // namespace

void MoveStar::Describe(rt::TypeDescription<MoveStar>& t) {
    t.Field("go_Fx", &MoveStar::go_Fx).Field("Tm", &MoveStar::Tm).Field("Speed", &MoveStar::Speed);
}

rt::Transform& MoveStar::Icon() { return Tm ? *Tm : *transform(); }

void MoveStar::SetFx(bool state) {
    if (go_Fx) go_Fx->SetActive(state);
}

void MoveStar::SetMove(int num, float speed, const glm::vec3& start, const glm::vec3& end) {
    StartPos = start;
    EndPos = end;
    Icon().SetPosition(start);
    Icon().gameObject()->SetActive(true);
    SetFx(false);
    State = EnumList::EVENTSTATE::Ready;
    ReadyTime = 0.0f;
    // Number 2 waits 0.6 s; number 0 leaves on the first frame with a positive time step.
    ReadyTimeEnd = static_cast<float>(num) * kLeaveGap;
    MoveTime = 0.0f;
    // Replaces the designer's value; a speed of 2 means half a second.
    Speed = speed;
    bMove = true;
}

void MoveStar::Update() {
    if (!bMove) return;
    if (State == EnumList::EVENTSTATE::Ready) {
        ReadyTime += rt::Time::deltaTime();
        if (ReadyTime <= ReadyTimeEnd) return;
        State = EnumList::EVENTSTATE::Play;
        SetFx(true);
        Icon().SetLocalScale(glm::vec3(1.0f));
        return;
    }
    MoveTime += rt::Time::deltaTime() * Speed;
    // Clamped so that a long frame can't overshoot EndPos.
    Icon().SetPosition(StartPos + (EndPos - StartPos) * std::min(MoveTime, 1.0f));
    if (MoveTime < 1.0f) return;
    bMove = false;
    SetFx(false);
    Icon().gameObject()->SetActive(false);
    // Called last, so a callback may start a new flight with SetMove.
    if (Event_Death) Event_Death();
}
