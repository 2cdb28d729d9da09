/*
 * Steps through a list of animations by timer, starting over each time the object is enabled.
 * Update adds up the time since the last step and PlayNext sends the due name to the player that
 * Type selects.
 */
#include "units/ct_AniPlay.hpp"

#include "platform/animation/LegacyAnimation.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/time/Time.hpp"
#include "units/UnitAnimation.hpp"

#include <algorithm>

void ct_AniPlay::Describe(rt::TypeDescription<ct_AniPlay>& t) {
    t.Field("Type", &ct_AniPlay::Type)
        .Field("Ani_Legacy", &ct_AniPlay::Ani_Legacy)
        .Field("Ani_Humanoid", &ct_AniPlay::Ani_Humanoid)
        .Field("PlayStartTime", &ct_AniPlay::PlayStartTime)
        .Field("PlayAnimation", &ct_AniPlay::PlayAnimation);
}

void ct_AniPlay::OnEnable() {
    bPlay = true;
    PlayNum = 0;
    StartTime = 0.0f;
}

void ct_AniPlay::Update() {
    // The shorter list decides, so a name without a delay is not played.
    const int count = static_cast<int>(std::min(PlayStartTime.size(), PlayAnimation.size()));
    if (!bPlay || PlayNum >= count) {
        bPlay = false;
        return;
    }
    StartTime += rt::Time::deltaTime();
    // With delays 1.0 and 0.5 the second animation starts about 1.5 seconds after enabling,
    // because StartTime returns to zero at each step.
    if (StartTime <= PlayStartTime[static_cast<std::size_t>(PlayNum)]) return;
    PlayNext();
    ++PlayNum;
    StartTime = 0.0f;
    bPlay = PlayNum < count;
}

void ct_AniPlay::PlayNext() {
    const std::string& name = PlayAnimation[static_cast<std::size_t>(PlayNum)];
    if (Type == ANITYPE::Legacy) {
        if (Ani_Legacy) Ani_Legacy->Play(name);
    } else if (Ani_Humanoid) {
        Ani_Humanoid->CutscenePlay(name);
    }
}
