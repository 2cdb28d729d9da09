/*
 * Forwards sound requests to the installed backend and remembers the music clip and its volume.
 * That memory lets PlayMusic recognise a repeated request and lets SetBackend restart the tune on
 * a new device. Effects are passed on and not recorded here.
 */
#include "platform/audio/Audio.hpp"

#include "platform/audio/NullAudioBackend.hpp"
#include "platform/audio/SdlMixerBackend.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace rt {

namespace {

// NaN is handled first because std::clamp would hand it back unchanged.
float Clamped(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

Audio::Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

Audio& Audio::Instance() {
    static Audio audio(std::make_unique<NullAudioBackend>());
    return audio;
}

std::unique_ptr<AudioBackend> Audio::OpenBackend() {
    std::string error;
    if (auto device = SdlMixerBackend::Open(error)) return device;
    spdlog::warn("audio: no sound device ({}); the game plays silently", error);
    return std::make_unique<NullAudioBackend>();
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    if (music_) backend_->PlayMusic(music_, musicVolume_);
}

void Audio::Prepare(const ClipPtr& clip) {
    if (clip) backend_->Prepare(clip);
}

void Audio::PlayOneShot(const ClipPtr& clip, float volume) {
    if (clip) backend_->PlayEffect(clip, Clamped(volume));
}

void Audio::PlayMusic(const ClipPtr& clip, float volume) {
    if (!clip) return StopMusic();
    // Clips are compared by pointer, so a separately made clip with the same samples restarts the
    // music.
    if (clip == music_) return SetMusicVolume(volume);
    music_ = clip;
    musicVolume_ = Clamped(volume);
    backend_->PlayMusic(music_, musicVolume_);
}

void Audio::StopMusic() {
    if (!music_) return;
    music_.reset();
    backend_->StopMusic();
}

void Audio::SetMusicVolume(float volume) {
    // Kept even with no music, though the next PlayMusic with a new clip replaces it.
    musicVolume_ = Clamped(volume);
    if (music_) backend_->SetMusicVolume(musicVolume_);
}

}  // namespace rt
