/*
 * Shows whole seconds over a followed target: Show starts the count, and Update rewrites the label
 * and plays a sound as the rounded-up time falls below LastMark.
 */
#include "presentation/ui_IngameTimer.hpp"

#include "core/Sound.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/text/Format.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "presentation/FollowText.hpp"

#include <cmath>
#include <string>

void ui_IngameTimer::Show(rt::Transform* tm, float t, float offsetY) {
    Timer = t + kLead;
    LastMark = t;
    if (Label_Timer) Label_Timer->text = std::to_string(static_cast<int>(Timer));
    Sound::Instance()->Play(Sound::SOUNDMENU::ui_Count);
    gameObject()->SetActive(true);
    if (sc_Follow) sc_Follow->SetTarget(tm, offsetY);
}

void ui_IngameTimer::Update() {
    Timer -= rt::Time::deltaTime();
    // With t = 3, Timer starts at 3.9 and LastMark at 3, so "3" stays until Timer reaches 2.0;
    // without LastMark the sound would play on every frame.
    if (LastMark > std::ceil(Timer)) {
        Sound::Instance()->Play(Sound::SOUNDMENU::ui_Count);
        LastMark = std::ceil(Timer);
        if (Label_Timer) Label_Timer->text = rt::FormatNumber(Timer, "F0");
    }
    if (Timer <= 0.0f) gameObject()->SetActive(false);
}

void ui_IngameTimer::Describe(rt::TypeDescription<ui_IngameTimer>& t) {
    t.Field("sc_Follow", &ui_IngameTimer::sc_Follow).Field("Label_Timer", &ui_IngameTimer::Label_Timer);
}
