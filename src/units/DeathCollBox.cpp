/*
 * Ages the kill zone each frame; the frame that passes EndTime switches it off without another
 * kill.
 */
#include "units/DeathCollBox.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/time/Time.hpp"

void DeathCollBox::Update() {
    ShowTime += rt::Time::deltaTime();
    if (ShowTime > EndTime) return Active(false);
    KillZombies();
}

void DeathCollBox::Describe(rt::TypeDescription<DeathCollBox>& t) { t.Base<TimedCollBox>(); }
