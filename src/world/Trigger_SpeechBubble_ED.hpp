#pragma once
// The stage author's label over a speech-bubble area, naming who says what. It is a help for
// placing the area only: in play it switches itself off.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

class Trigger_SpeechBubble;

namespace rt {
template <class T>
class TypeDescription;
namespace ui {
class Label;
}
}  // namespace rt

class Trigger_SpeechBubble_ED : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<Trigger_SpeechBubble_ED>& t);

    rt::Ref<rt::ui::Label> sc_TextMesh;
    rt::Ref<Trigger_SpeechBubble> sc_Trigger_SpeechBubble;

protected:
    void OnEnable() override { SetEnabled(false); }
};
