/*
 * Switches a hint off and on, so that one already showing opens again.
 */
#include "meta/HintBubble.hpp"

#include "core/Sound.hpp"
#include "platform/scene/GameObject.hpp"

void HintBubble::Show(const rt::Ref<rt::GameObject>& hint) {
    if (!hint) return;
    hint->SetActive(false);
    hint->SetActive(true);
    Sound::Instance()->Play(Sound::SOUNDMENU::SpeechBubbleOpen);
}
