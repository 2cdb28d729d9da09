/*
 * Watches a rectangle for one unit and hands an event list to the Manager when that unit is
 * inside. Start arms it and works out the rectangle once, so an area moved afterwards is still
 * watched at its old place.
 */
#include "world/Trigger_IngameEventKey.hpp"

#include "core/IngameEventList.hpp"
#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"

#include <optional>

void Trigger_IngameEventKey::Start() {
    bActive = true;
    Area_Init();
}

void Trigger_IngameEventKey::FixedUpdate() {
    if (!bActive) return;
    const Manager* manager = Manager::Instance();
    // Stays empty when the watched unit is not there or Type is another kind; nothing is tested
    // then.
    std::optional<glm::vec3> watched;
    if (Type == EnumList::UNITTYPE::Player && manager->sc_Player)
        watched = manager->GetPlayerPos_Vector2();
    else if (Type == EnumList::UNITTYPE::Npc && manager->GetNpcCount(EnumList::NPCTYPE::Human) > 0)
        watched = manager->GetNpcPos_Vector2(EnumList::NPCTYPE::Human, 0);
    if (!watched || !GetAreaEnter(*watched)) return;
    // Disarmed before the call, so the trigger is already spent while the event is being handled.
    bActive = false;
    Manager::Instance()->OnIngameEvent(gameObject(), info_Evenet, 0);
}

void Trigger_IngameEventKey::Describe(rt::TypeDescription<Trigger_IngameEventKey>& t) {
    t.Base<TriggerBase>();
    t.Field("Type", &Trigger_IngameEventKey::Type)
        .Field("info_Evenet", &Trigger_IngameEventKey::info_Evenet)
        .Field("bActive", &Trigger_IngameEventKey::bActive)
        .Required("Coll_TriggerArea");
}
