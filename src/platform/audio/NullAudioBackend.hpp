#pragma once
// Plays nothing and writes down everything it was asked to play, in order. Headless runs use
// it, and so does every test that checks which sounds a player would have heard. It never asks
// for a clip's samples, so nothing is synthesized for it; a test that wants to hear what a
// device would have played takes the clip from Heard().
#include "platform/audio/AudioBackend.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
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
    void Prepare(const ClipPtr& clip) override;
    bool Prepared() const override { return true; }
    void PlayEffect(const ClipPtr& clip, float volume) override;
    void PlayMusic(const ClipPtr& clip, float volume) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;

    const std::vector<AudioEvent>& Events() const { return events_; }
    // The clip last played under `name`, as effect or music; empty when none was.
    ClipPtr Heard(std::string_view name) const;
    // Forgets what was recorded; sequence numbers keep counting.
    void Clear() { events_.clear(); }

private:
    void Record(AudioEvent::Kind kind, std::string clip, float volume);
    void Keep(const ClipPtr& clip);

    std::vector<AudioEvent> events_;
    std::map<std::string, ClipPtr, std::less<>> heard_;
    std::uint64_t sequence_ = 0;
};

}  // namespace rt
