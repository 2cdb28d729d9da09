#pragma once
// The game's one sound player. Effects play by their SOUNDMENU value and music by its BGMLIST
// value; a quick repeat of the effect that played last is held back by a short gap (counted in
// real time, so it runs on while the game is paused); music and effects each have a switch kept
// in the preferences. Lives on "5_Sound", authored in the loading scene and kept for the run.
#include "core/SoundEnums.hpp"
#include "platform/scene/Behaviour.hpp"

#include <array>
#include <string>
#include <vector>

namespace rt {
template <class T>
class TypeDescription;
}

class Sound : public rt::Behaviour, public SoundEnums {
public:
    static void Describe(rt::TypeDescription<Sound>& t);

    // The sound player of the loaded scenes; made on an object "5_Sound" when there is none.
    static Sound* Instance();

    static constexpr int kEffectSlots = 43;  // every SOUNDMENU value but None indexes the table
    static constexpr int kTimerCount = 50;

    // ---- designer-set: clip names (content/Audio/NAME.clip.json), indexed by the enum value;
    // an empty name is a slot with no sound
    std::vector<std::string> AudioClip;
    std::vector<std::string> KeyClip;
    std::vector<std::string> BGMClip;  // slot 0 also serves to silence the music
    std::vector<std::string> WeaponClip;

    // ---- state
    // Real seconds since each effect last passed the repeat gate, by SOUNDMENU value.
    std::array<float, kTimerCount> dic_SoundTimeList{};
    bool bBgm = true;
    bool bEffect = true;
    SOUNDMENU EffectSound = SOUNDMENU::None;  // the effect played most recently
    BGMLIST BgmSound = BGMLIST::None;         // the music selected most recently
    int KeyNextNum = 0;
    int KeyNumJump = 3;
    bool bHit = true;
    bool bDeath = true;

    // Plays an effect once, unless effects are off or it repeats the last effect too soon.
    void Play(SOUNDMENU sound);
    // Plays an effect after `delay` seconds of game time, whatever the switch and the gate say.
    void PlayDelay(SOUNDMENU sound, float delay);
    // The least real time between two plays of the same effect in a row.
    static float GetSoundLifeTime(SOUNDMENU sound);

    // Starts a track, unless music is off (then the choice is not remembered either).
    void Bgm(BGMLIST bgm);
    void BgmStop();
    void SetBgmActive(bool state);
    bool GetBgmActive() const { return bBgm; }
    void SaveBgmActive(bool state);
    void SetSoundActive(bool state) { bEffect = state; }
    bool GetSoundActive() const { return bEffect; }
    void SaveSoundActive(bool state);
    // Both switches from the preferences.
    void SoundState_Update();

    void SounKey();
    void SoundKey_Failed() { KeyNextNum = 0; }

protected:
    void Awake() override;
    void Update() override;

private:
    rt::Co IE_PlaySound(SOUNDMENU sound, float delay);
    void PlayEffect(SOUNDMENU sound);
    void PlayMusic(int slot, float volume);
};
