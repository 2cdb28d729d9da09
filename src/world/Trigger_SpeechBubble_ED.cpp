/*
 * Describes two fields, the label and the speech-bubble area it belongs to, and does no other
 * work.
 */
#include "world/Trigger_SpeechBubble_ED.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "world/Trigger_SpeechBubble.hpp"

void Trigger_SpeechBubble_ED::Describe(rt::TypeDescription<Trigger_SpeechBubble_ED>& t) {
    t.Field("sc_TextMesh", &Trigger_SpeechBubble_ED::sc_TextMesh)
        .Field("sc_Trigger_SpeechBubble", &Trigger_SpeechBubble_ED::sc_Trigger_SpeechBubble);
}
