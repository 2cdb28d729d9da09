/*
 * Watches the first NPC from frame to frame and, once he stands in the trigger's area, sends out
 * the in-game event, the show and, on stages 25 and 32, a countdown marker. bActive is the latch:
 * Start arms it and the arrival clears it.
 */
#include "units/Trigger_NpcEventKey.hpp"

#include "core/FloatingIcons.hpp"
#include "core/IngameEventList.hpp"
#include "core/Info_ShowInfo.hpp"
#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "units/ShowPlay.hpp"
#include "units/UnitNpc.hpp"

void Trigger_NpcEventKey::Start() {
    bActive = true;
    Area_Init();
}

void Trigger_NpcEventKey::Update() {
    Manager* manager = Manager::Instance();
    // Tested before the position lookup, which asks for NPC 0 and so needs at least one to exist.
    if (!bActive || manager->GetNpcCount(EnumList::NPCTYPE::All) <= 0) return;
    if (!GetAreaEnter(manager->GetNpcPos_Vector2(EnumList::NPCTYPE::All, 0))) return;
    // Disarmed first, so the later frames with him still inside do nothing.
    bActive = false;
    if (info_Evenet) manager->OnIngameEvent(gameObject(), info_Evenet, 0);
    UnitNpc* npc = manager->GetNpc(EnumList::NPCTYPE::All, 0);
    if (info_Show)
        if (auto* show = npc->GetComponent<ShowPlay>()) show->OnShowPlay(info_Show);
    OnStageEvent(npc->transform());
}

void Trigger_NpcEventKey::OnStageEvent(rt::Transform* npc) {
    Manager* manager = Manager::Instance();
    const int stage = manager->GetCurrentStageNum();
    if (stage == 25 || stage == 32) manager->Icons().ShowTimer(npc, kTimerSeconds, kTimerOffsetY);
}

void Trigger_NpcEventKey::Describe(rt::TypeDescription<Trigger_NpcEventKey>& t) {
    t.Base<TriggerBase>();
    t.Field("info_Evenet", &Trigger_NpcEventKey::info_Evenet)
        .Field("info_Show", &Trigger_NpcEventKey::info_Show)
        .Field("bActive", &Trigger_NpcEventKey::bActive)
        .Required("Coll_TriggerArea");
}
