/*
 * Shows a speech bubble when the hero or survivors stand in the object's own box. Enabling works
 * out the rectangle; each FixedUpdate asks HeroSpeaks or NpcsSpeak, chosen by Type, and a true
 * answer switches the object off. No flag remembers this, so enabling the object again arms it
 * again.
 */
#include "world/Trigger_SpeechBubble.hpp"

#include "core/BoxArea.hpp"
#include "core/FloatingIcons.hpp"
#include "core/Manager.hpp"
#include "core/UnitRoster.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/GameObject.hpp"
#include "world/TriggerBase.hpp"

void Trigger_SpeechBubble::OnEnable() {
    TriggerBase::Area_Make(GetComponent<rt::BoxCollider>(), *this, StartPos, EndPos);
}

void Trigger_SpeechBubble::FixedUpdate() {
    // Another Type yields false, and the object stays on without speaking.
    const bool said = Type == EnumList::UNITTYPE::Player ? HeroSpeaks() : Type == EnumList::UNITTYPE::Npc && NpcsSpeak();
    if (said) gameObject()->SetActive(false);
}

bool Trigger_SpeechBubble::HeroSpeaks() {
    Manager* manager = Manager::Instance();
    if (!manager->sc_Player) return false;
    const glm::vec3 hero = manager->GetPlayerPos_Vector2();
    // No floor numbers are compared: the rectangle alone decides, and the hero's floor is only
    // passed on to the bubble.
    if (!BoxArea::Contains(StartPos, EndPos, hero.x, hero.y)) return false;
    UnitRoster& units = manager->Units();
    manager->Icons().ShowIconSpeechBubble(SpeechBubble_Type, Talk_Type, manager->GetPlayerFloorNum(),
                                          units.GetPlayerTm(), units.GetPlayerSize_y());
    units.PlayerOnSpeech();
    return true;
}

bool Trigger_SpeechBubble::NpcsSpeak() {
    Manager* manager = Manager::Instance();
    const UnitRoster& units = manager->Units();
    constexpr auto human = EnumList::NPCTYPE::Human;
    // One survivor inside is enough to set it, so the area is spent after this step even if others
    // are still outside.
    bool said = false;
    // Every survivor inside says it in the same step.
    for (int i = 0; i < units.GetNpcCount(human); ++i) {
        const glm::vec3 at = units.GetNpcPos_Vector2(human, i);
        if (!BoxArea::Contains(StartPos, EndPos, at.x, at.y)) continue;
        manager->Icons().ShowIconSpeechBubble(SpeechBubble_Type, Talk_Type, units.GetNpcFloorNum(human, i),
                                              units.GetNpcTm(human, i), units.GetNpcSize_y(human, i));
        said = true;
    }
    return said;
}

void Trigger_SpeechBubble::Describe(rt::TypeDescription<Trigger_SpeechBubble>& t) {
    // The box is not a field: OnEnable looks it up on the object itself, hence the accompanying
    // collider.
    t.Field("Type", &Trigger_SpeechBubble::Type)
        .Field("SpeechBubble_Type", &Trigger_SpeechBubble::SpeechBubble_Type)
        .Field("Talk_Type", &Trigger_SpeechBubble::Talk_Type)
        .Field("StartPos", &Trigger_SpeechBubble::StartPos)
        .Field("EndPos", &Trigger_SpeechBubble::EndPos)
        .Accompanied<rt::BoxCollider>("BoxCollider");
}
