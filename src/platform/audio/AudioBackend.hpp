#pragma once
// Where rt::Audio sends sound: a real device or the recorder used by tests and headless runs.
#include "platform/audio/AudioClip.hpp"

namespace rt {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Gets `clip` ready in the background so that playing it later costs the frame nothing.
    virtual void Prepare(const ClipPtr& clip) = 0;
    // Whether every clip prepared so far is ready; never waits.
    virtual bool Prepared() const = 0;
    // Volumes run from 0 to 1 and are already clamped by rt::Audio.
    virtual void PlayEffect(const ClipPtr& clip, float volume) = 0;
    // Starts `clip` from its beginning, looping, in place of whatever music was playing.
    virtual void PlayMusic(const ClipPtr& clip, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
};

}  // namespace rt
