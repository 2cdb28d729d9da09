#pragma once
// Plays nothing and writes down everything it was asked to play, in order. Headless runs use
// it, and so does every test that checks which sounds a player would have heard.
#include "platform/audio/AudioBackend.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

struct AudioEvent {
    enum class Kind { Effect, Music, MusicVolume, MusicStop };

    Kind kind;
    std::string clip;  // empty for MusicVolume and MusicStop
    float volume;      // 0 for MusicStop
    std::uint64_t sequence;  // counts every event since the backend was made, from 1

    bool operator==(const AudioEvent&) const = default;
};

class NullAudioBackend final : public AudioBackend {
public:
    void PlayEffect(const ClipPtr& clip, float volume) override;
    void PlayMusic(const ClipPtr& clip, float volume) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;

    const std::vector<AudioEvent>& Events() const { return events_; }
    // Forgets what was recorded; sequence numbers keep counting.
    void Clear() { events_.clear(); }

private:
    void Record(AudioEvent::Kind kind, std::string clip, float volume);

    std::vector<AudioEvent> events_;
    std::uint64_t sequence_ = 0;
};

}  // namespace rt
