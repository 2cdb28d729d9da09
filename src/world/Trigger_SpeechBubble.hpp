#pragma once
// A line said once: the first time the hero (or a survivor) stands in its area, a speech bubble
// over him, and the area is done.
#include "core/EnumList.hpp"
#include "platform/scene/Behaviour.hpp"

#include <glm/vec2.hpp>

namespace rt {
template <class T>
class TypeDescription;
}

class Trigger_SpeechBubble : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<Trigger_SpeechBubble>& t);

    EnumList::UNITTYPE Type = EnumList::UNITTYPE::Player;  // who speaks
    EnumList::SPEECHBUBBLETYPE SpeechBubble_Type = EnumList::SPEECHBUBBLETYPE::Think;
    EnumList::TALK Talk_Type = EnumList::TALK::Help;
    glm::vec2 StartPos{0.0f};
    glm::vec2 EndPos{0.0f};

protected:
    void OnEnable() override;
    void FixedUpdate() override;

private:
    bool HeroSpeaks();
    bool NpcsSpeak();
};
