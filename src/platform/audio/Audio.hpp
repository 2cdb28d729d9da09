#pragma once
// The game's sound: effects played once (several may overlap) and one looping music channel.
// Main thread only.
#include "platform/audio/AudioBackend.hpp"

#include <memory>

namespace rt {

class Audio {
public:
    explicit Audio(std::unique_ptr<AudioBackend> backend);

    // The program's audio. It plays into a NullAudioBackend until the program installs a device
    // with SetBackend; the program puts a null backend back before it shuts SDL down.
    static Audio& Instance();
    // The SDL_mixer backend on the default device (SDL_AUDIODRIVER is honoured). Without a
    // usable device: one warning, and a NullAudioBackend so the game runs on silently.
    static std::unique_ptr<AudioBackend> OpenBackend();

    // Music playing on the old backend carries on, from its start, on the new one.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& Backend() { return *backend_; }

    // Has the backend get a clip ready before it first plays (nothing for an empty clip).
    void Prepare(const ClipPtr& clip);
    // Whether every clip prepared so far is ready, so that a screen can stay on until they are
    // instead of holding a frame for them.
    bool Prepared() const { return backend_->Prepared(); }
    // Volumes are clamped to 0..1. An empty clip (an unfilled slot of a clip table) plays nothing.
    void PlayOneShot(const ClipPtr& clip, float volume);
    // Replaces the music. Asking for the music already playing keeps its place and only sets its
    // volume, so switching music off and on (volume 0, then 1) does not restart the tune. An
    // empty clip stops the music.
    void PlayMusic(const ClipPtr& clip, float volume);
    void StopMusic();
    void SetMusicVolume(float volume);

    // Empty when no music plays.
    const ClipPtr& CurrentMusic() const { return music_; }
    float MusicVolume() const { return musicVolume_; }

private:
    std::unique_ptr<AudioBackend> backend_;
    ClipPtr music_;
    float musicVolume_ = 1.0f;
};

}  // namespace rt
