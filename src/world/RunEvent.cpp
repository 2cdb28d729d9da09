/*
 * Adds up frame time while enabled; each enabling starts both values from zero again, whatever was
 * loaded into them.
 */
#include "world/RunEvent.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/time/Time.hpp"

void RunEvent::OnEnable() {
    PlayTime = 0.0f;
    PlayNum = 0;
}

void RunEvent::Update() { PlayTime += rt::Time::deltaTime(); }

void RunEvent::Describe(rt::TypeDescription<RunEvent>& t) {
    t.Field("PlayTime", &RunEvent::PlayTime).Field("PlayNum", &RunEvent::PlayNum);
}
