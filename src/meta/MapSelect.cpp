/*
 * Runs the panel as a small timed state machine: OnEnable enters Start, Update moves on to Idle,
 * and Hide enters End, after which Update switches the object off. Enter sets state, clock and
 * clip together, so each state's time counts from zero.
 */
#include "meta/MapSelect.hpp"

#include "platform/animation/LegacyAnimation.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Time.hpp"

void MapSelect::Describe(rt::TypeDescription<MapSelect>& t) {
    t.Field("State", &MapSelect::State).Field("Ani", &MapSelect::Ani);
}

void MapSelect::OnEnable() { Enter(EnumList::MAPSELECTSTATE::Start, "Start"); }

void MapSelect::Hide() { Enter(EnumList::MAPSELECTSTATE::End, "End"); }

void MapSelect::Update() {
    t += rt::Time::deltaTime();
    if (State == EnumList::MAPSELECTSTATE::Start && t > kAppearTime)
        Enter(EnumList::MAPSELECTSTATE::Idle, "Idle");
    else if (State == EnumList::MAPSELECTSTATE::End && t > kLeaveTime)
        gameObject()->SetActive(false);
}

void MapSelect::Enter(EnumList::MAPSELECTSTATE state, const char* clip) {
    State = state;
    t = 0.0f;
    if (Ani) Ani->Play(clip);
}
