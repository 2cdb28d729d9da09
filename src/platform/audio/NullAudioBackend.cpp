/*
 * Turns each play, volume and stop request into an event appended to one list, and keeps the clip
 * of each play so it can be fetched by name.
 */
#include "platform/audio/NullAudioBackend.hpp"

#include <utility>

namespace rt {

// Nothing plays here, so nothing needs making.
void NullAudioBackend::Prepare(const ClipPtr&) {}

void NullAudioBackend::PlayEffect(const ClipPtr& clip, float volume) {
    Keep(clip);
    Record(AudioEvent::Kind::Effect, clip->Name(), volume);
}

void NullAudioBackend::PlayMusic(const ClipPtr& clip, float volume) {
    Keep(clip);
    Record(AudioEvent::Kind::Music, clip->Name(), volume);
}

ClipPtr NullAudioBackend::Heard(std::string_view name) const {
    const auto found = heard_.find(name);
    return found == heard_.end() ? nullptr : found->second;
}

// A later clip replaces an earlier one of the same name. Clearing the events leaves this map
// alone, so a clip can still be fetched afterwards.
void NullAudioBackend::Keep(const ClipPtr& clip) { heard_.insert_or_assign(clip->Name(), clip); }

void NullAudioBackend::SetMusicVolume(float volume) { Record(AudioEvent::Kind::MusicVolume, {}, volume); }

void NullAudioBackend::StopMusic() { Record(AudioEvent::Kind::MusicStop, {}, 0.0f); }

void NullAudioBackend::Record(AudioEvent::Kind kind, std::string clip, float volume) {
    events_.push_back({kind, std::move(clip), volume, ++sequence_});
}

}  // namespace rt
