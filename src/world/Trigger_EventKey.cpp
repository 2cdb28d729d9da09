/*
 * Polls the hero's count of one key each frame and sets off a sound, an animation and a collider
 * change when it matches: with KeyNum 2, at a count of 3. bState then blocks further firing until
 * the next enabling clears it.
 */
#include "world/Trigger_EventKey.hpp"

#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "platform/animation/LegacyAnimation.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/physics/BoxCollider.hpp"

void Trigger_EventKey::Update() {
    // Exactly this count: a count that jumps past it never fires.
    if (bState || Manager::Instance()->GetItemKey(Key) != KeyNum + 1) return;
    Sound::Instance()->Play(ActionSound);
    bState = true;
    if (sc_Ani) sc_Ani->Play(AniName);
    // Enabling clears bState alone, so the collider stays off until something else switches it on.
    if (coll_Box) coll_Box->SetEnabled(false);
}

void Trigger_EventKey::Describe(rt::TypeDescription<Trigger_EventKey>& t) {
    t.Field("Key", &Trigger_EventKey::Key)
        .Field("coll_Box", &Trigger_EventKey::coll_Box)
        .Field("sc_Ani", &Trigger_EventKey::sc_Ani)
        .Field("AniName", &Trigger_EventKey::AniName)
        .Field("KeyNum", &Trigger_EventKey::KeyNum)
        .Field("ActionSound", &Trigger_EventKey::ActionSound)
        .Field("bState", &Trigger_EventKey::bState);
}
