#include "core/Sound.hpp"

#include "core/csKey.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/ClipLibrary.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Ref.hpp"
#include "platform/time/Time.hpp"

#include <spdlog/spdlog.h>

namespace {

rt::Ref<Sound> instance;

// The clip of a table slot; empty for a slot the table does not have or leaves unfilled.
rt::ClipPtr ClipAt(const std::vector<std::string>& table, int slot) {
    if (slot < 0 || slot >= static_cast<int>(table.size())) return nullptr;
    return rt::ClipLibrary::Get(table[static_cast<std::size_t>(slot)]);
}

}  // namespace

Sound* Sound::Instance() {
    if (!instance) instance = rt::FindObjectOfType<Sound>();
    if (!instance) instance = rt::GameObject::Create("5_Sound")->AddComponent<Sound>();
    return instance.get();
}

void Sound::Awake() {
    instance = this;
    // A clip table naming a clip that is missing or broken is broken content. Every clip is
    // got ready now, while the loading screen shows, so no frame waits for one to be made;
    // the music first, as the map opens with it.
    for (const auto* table : {&BGMClip, &AudioClip, &KeyClip, &WeaponClip})
        for (const std::string& name : *table) rt::Audio::Instance().Prepare(rt::ClipLibrary::Get(name));
}

void Sound::Update() {
    const float dt = rt::Time::unscaledDeltaTime();
    for (float& elapsed : dic_SoundTimeList) elapsed += dt;
}

float Sound::GetSoundLifeTime(SOUNDMENU sound) {
    switch (sound) {
    case SOUNDMENU::Jump:
    case SOUNDMENU::Weapon4_Cast:
        return 0.3f;
    case SOUNDMENU::Death_Zombie_0:
        return 0.5f;
    case SOUNDMENU::Damage_Pc:
    case SOUNDMENU::run_Pc_Water:
        return 0.2f;
    default:
        return 0.0f;
    }
}

void Sound::Play(SOUNDMENU sound) {
    if (sound == SOUNDMENU::None || !bEffect) return;
    if (sound == EffectSound) {
        // Only a repeat of the last effect is gated, and only a repeat that passes restarts its count.
        float& elapsed = dic_SoundTimeList.at(static_cast<std::size_t>(ToInt(sound)));
        if (elapsed < GetSoundLifeTime(sound)) return;
        elapsed = 0.0f;
    }
    EffectSound = sound;
    PlayEffect(sound);
}

void Sound::PlayDelay(SOUNDMENU sound, float delay) {
    if (sound != SOUNDMENU::None) StartCoroutine(IE_PlaySound(sound, delay));
}

rt::Co Sound::IE_PlaySound(SOUNDMENU sound, float delay) {
    co_await rt::WaitForSeconds{delay};
    if (gameObject()->activeInHierarchy()) PlayEffect(sound);
}

void Sound::PlayEffect(SOUNDMENU sound) {
    spdlog::debug("sound: effect {}", EnumName(sound));
    rt::Audio::Instance().PlayOneShot(ClipAt(AudioClip, ToInt(sound)), 1.0f);
}

void Sound::PlayMusic(int slot, float volume) {
    spdlog::debug("sound: music {} at volume {}", EnumName(static_cast<BGMLIST>(slot)), volume);
    rt::Audio::Instance().PlayMusic(ClipAt(BGMClip, slot), volume);
}

void Sound::Bgm(BGMLIST bgm) {
    if (!bBgm || bgm == BGMLIST::None) return;
    BgmSound = bgm;
    PlayMusic(ToInt(bgm), 1.0f);
}

void Sound::BgmStop() { PlayMusic(ToInt(BGMLIST::Map), 0.0f); }

void Sound::SetBgmActive(bool state) {
    bBgm = state;
    if (BgmSound != BGMLIST::None) PlayMusic(ToInt(BgmSound), state ? 1.0f : 0.0f);
}

void Sound::SaveBgmActive(bool state) { csKey::SetInt(csKey::PP_SOUNDBGM, state ? 1 : 0); }

void Sound::SaveSoundActive(bool state) { csKey::SetInt(csKey::PP_SOUNDEFFECT, state ? 1 : 0); }

void Sound::SoundState_Update() {
    SetBgmActive(csKey::GetInt(csKey::PP_SOUNDBGM) == 1);
    bEffect = csKey::GetInt(csKey::PP_SOUNDEFFECT) == 1;
    PlayMusic(ToInt(BGMLIST::Map), bBgm ? 1.0f : 0.0f);
}

void Sound::SounKey() { rt::Audio::Instance().PlayOneShot(ClipAt(KeyClip, KeyNextNum), 1.0f); }

void Sound::Describe(rt::TypeDescription<Sound>& t) {
    t.Field("AudioClip", &Sound::AudioClip)
        .Field("KeyClip", &Sound::KeyClip)
        .Field("BGMClip", &Sound::BGMClip)
        .Field("WeaponClip", &Sound::WeaponClip);
}
