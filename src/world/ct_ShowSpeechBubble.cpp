/*
 * Plays a list of speech bubbles in order, holding one at a time. Update counts the time since the
 * last bubble and, once the next entry's delay has passed, has ShowBubble replace the old object
 * with a new one. Enabling the object again starts the list from its first entry.
 */
#include "world/ct_ShowSpeechBubble.hpp"

#include "core/Sound.hpp"
#include "core/ui_Text_Localization.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/content/Prefab.hpp"
#include "platform/content/Resources.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "presentation/FollowText.hpp"
#include "presentation/SpeechBubble.hpp"

void ct_ShowSpeechBubble::Describe(rt::TypeDescription<ct_ShowSpeechBubble>& t) {
    t.Field("gameCamera", &ct_ShowSpeechBubble::gameCamera)
        .Field("uiCamera", &ct_ShowSpeechBubble::uiCamera)
        .Field("tm_Ui", &ct_ShowSpeechBubble::tm_Ui)
        .Field("tm_ui_Attach", &ct_ShowSpeechBubble::tm_ui_Attach)
        .Field("Info", &ct_ShowSpeechBubble::Info);
}

void ct_ShowSpeechBubble::OnEnable() {
    rt::Destroy(go_SpeechBubble.get());
    go_SpeechBubble = nullptr;
    PlayTime = 0.0f;
    ShowNum = 0;
}

void ct_ShowSpeechBubble::Update() {
    PlayTime += rt::Time::deltaTime();
    // Delays add up: with ShowTime 1 and then 2, the second bubble comes a little over 3 seconds
    // after the start. A delay of 0 waits for the next frame, as the clock is back at 0 and must
    // be above it.
    while (ShowNum < static_cast<int>(Info.size()) && PlayTime > Info[static_cast<std::size_t>(ShowNum)].ShowTime) {
        ShowBubble(Info[static_cast<std::size_t>(ShowNum)]);
        PlayTime = 0.0f;
        ++ShowNum;
    }
}

void ct_ShowSpeechBubble::ShowBubble(const st_ShowSpeechBubbleInfo& info) {
    Sound::Instance()->Play(Sound::SOUNDMENU::SpeechBubbleOpen);
    // The old bubble goes first, even if no new one can be made below.
    rt::Destroy(go_SpeechBubble.get());
    go_SpeechBubble = nullptr;
    // Type number 2 loads "Prefab/UI/SpeechBubble_2".
    const auto bubbleType = rt::Resources::Load<rt::Prefab>(kBubblePath + std::to_string(static_cast<int>(info.Type)));
    if (!bubbleType || !tm_Ui) return;
    rt::GameObject* made = rt::Instantiate(*bubbleType, tm_Ui.get());
    go_SpeechBubble = made;
    auto* bubble = made->GetComponent<SpeechBubble>();
    if (!bubble) return;
    if (bubble->sc_Follow) {
        bubble->sc_Follow->SetCamera_Init(gameCamera.get(), uiCamera.get());
        bubble->sc_Follow->SetTarget(tm_ui_Attach.get(), info.Hegiht);
    }
    if (info.TextNum == st_ShowSpeechBubbleInfo::kNoText)
        bubble->Show(info.Talk, info.Dir);
    else
        bubble->ShowText(ui_Text_Localization::GetLocalizationText(info.TextNum), info.Dir);
}
