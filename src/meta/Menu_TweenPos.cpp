/*
 * Slides its object between StartPos and EndPos and brings it back by itself after an idle time.
 * OnTween sets the direction; Update then moves TweenTime, the share of the way from 0 to 1, by
 * Speed per second. A turn halfway goes on from the share reached.
 */
#include "meta/Menu_TweenPos.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

#include <algorithm>

void Menu_TweenPos::Describe(rt::TypeDescription<Menu_TweenPos>& t) {
    t.Field("StartPos", &Menu_TweenPos::StartPos).Field("EndPos", &Menu_TweenPos::EndPos).Field("Speed", &Menu_TweenPos::Speed);
}

void Menu_TweenPos::OnEnable() {
    Tm = transform();
    TweenTime = 0.0f;
    Tm->SetLocalPosition(StartPos);
}

void Menu_TweenPos::OnTween(TWEENDIR dir) {
    EndTime = 0.0f;
    Dir = dir;
    bTween = true;
}

void Menu_TweenPos::Update() {
    EndTime += rt::Time::deltaTime();
    // OnTween sets Dir to Start, so the return is asked for only once.
    if (EndTime > kIdleReturn && Dir != TWEENDIR::Start) OnTween(TWEENDIR::Start);
    if (!bTween) return;
    const float goal = Dir == TWEENDIR::End ? 1.0f : 0.0f;
    const float step = rt::Time::deltaTime() * Speed;
    // Towards the goal and no further: a panel already there, asked again, stays put.
    TweenTime = goal > TweenTime ? std::min(TweenTime + step, goal) : std::max(TweenTime - step, goal);
    Tm->SetLocalPosition(StartPos + (EndPos - StartPos) * TweenTime);
    // The exact comparison holds because min and max return the goal itself on arrival.
    if (TweenTime == goal) bTween = false;
}
