/*
 * Forwards tutorial and prologue requests to the stage's pages, dropping them when none are found.
 */
#include "core/TutoRelay.hpp"

#include "core/Sound.hpp"
#include "core/TutoPages.hpp"
#include "platform/scene/GameObject.hpp"

void TutoRelay::ShowTuto(int n) {
    TutoPages* pages = Find();
    if (!pages || n < 0) return;
    Sound::Instance()->Play(SoundEnums::SOUNDMENU::SpeechBubbleOpen);
    pages->ShowTuto(n);
}

void TutoRelay::ShowPrologue() {
    if (TutoPages* pages = Find()) pages->ShowPrologue();
}

void TutoRelay::NextPrologue() {
    if (TutoPages* pages = Find()) pages->btn_NextPrologue();
}

TutoPages* TutoRelay::Find() {
    // A failed search is not remembered, so each later call searches again until pages turn up.
    if (!sc_Tuto) sc_Tuto = rt::FindObjectOfType<TutoPages>();
    return sc_Tuto.get();
}
