#include "platform/audio/NullAudioBackend.hpp"

#include <utility>

namespace rt {

void NullAudioBackend::PlayEffect(const ClipPtr& clip, float volume) {
    Record(AudioEvent::Kind::Effect, clip->Name(), volume);
}

void NullAudioBackend::PlayMusic(const ClipPtr& clip, float volume) {
    Record(AudioEvent::Kind::Music, clip->Name(), volume);
}

void NullAudioBackend::SetMusicVolume(float volume) { Record(AudioEvent::Kind::MusicVolume, {}, volume); }

void NullAudioBackend::StopMusic() { Record(AudioEvent::Kind::MusicStop, {}, 0.0f); }

void NullAudioBackend::Record(AudioEvent::Kind kind, std::string clip, float volume) {
    events_.push_back({kind, std::move(clip), volume, ++sequence_});
}

}  // namespace rt
