/*
 * Fires once when the first NPC under NPCTYPE::All is inside the area: it passes on the event
 * list, if one is set, and then lets OnStageEvent add what belongs to particular stages. Start
 * arms it and computes the rectangle that Update tests against.
 */
#include "world/Trigger_NpcEventKey.hpp"

#include "core/FloatingIcons.hpp"
#include "core/IngameEventList.hpp"
#include "core/Info_ShowInfo.hpp"
#include "core/Manager.hpp"
#include "core/UnitRoster.hpp"
#include "platform/content/TypeDescription.hpp"

void Trigger_NpcEventKey::Start() {
    bActive = true;
    Area_Init();
}

void Trigger_NpcEventKey::Update() {
    Manager* manager = Manager::Instance();
    // The count is checked first because entry 0 is read next.
    if (!bActive || manager->GetNpcCount(EnumList::NPCTYPE::All) <= 0) return;
    if (!GetAreaEnter(manager->GetNpcPos_Vector2(EnumList::NPCTYPE::All, 0))) return;
    bActive = false;
    if (info_Evenet) manager->OnIngameEvent(gameObject(), info_Evenet, 0);
    OnStageEvent(manager->Units().GetNpcTm(EnumList::NPCTYPE::All, 0));
}

void Trigger_NpcEventKey::OnStageEvent(rt::Transform* npc) {
    Manager* manager = Manager::Instance();
    const int stage = manager->GetCurrentStageNum();
    // The timer depends on the stage number alone, so it appears even where no event list is set.
    if (stage == 25 || stage == 32) manager->Icons().ShowTimer(npc, kTimerSeconds, kTimerOffsetY);
}

void Trigger_NpcEventKey::Describe(rt::TypeDescription<Trigger_NpcEventKey>& t) {
    t.Base<TriggerBase>();
    t.Field("info_Evenet", &Trigger_NpcEventKey::info_Evenet)
        .Field("info_Show", &Trigger_NpcEventKey::info_Show)
        .Field("bActive", &Trigger_NpcEventKey::bActive)
        .Required("Coll_TriggerArea");
}
