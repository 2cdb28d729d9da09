/*
 * Turns a step callback into one sound request.
 */
#include "presentation/Sound_Foot.hpp"

#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "core/Sound.hpp"

void Sound_Foot::OnSoundFoot() {
    // Starts out false, so steps are silent until it is set; tested before the manager is fetched.
    if (!SoundActive) return;
    Manager* manager = Manager::Instance();
    if (manager->isGamePlay()) Sound::Instance()->Play(manager->GetFootSound());
}

void Sound_Foot::Describe(rt::TypeDescription<Sound_Foot>& t) { t.Field("SoundActive", &Sound_Foot::SoundActive); }
