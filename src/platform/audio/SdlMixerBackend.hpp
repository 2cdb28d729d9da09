#pragma once
// Sound through SDL_mixer. Clips become raw chunks in the device's own format the first time they
// play and stay cached until the backend closes. Music loops on a channel of its own, so the seam
// the synthesizer prepared is played sample-exact; effects share the other channels, and when
// all are busy the oldest effect gives way.
#include "platform/audio/AudioBackend.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace rt {

class SdlMixerBackend final : public AudioBackend {
public:
    static constexpr int kEffectChannels = 16;

    // Opens the default device, or returns nullptr and why. Only one can be open at a time.
    static std::unique_ptr<SdlMixerBackend> Open(std::string& error);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    void PlayEffect(const ClipPtr& clip, float volume) override;
    void PlayMusic(const ClipPtr& clip, float volume) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;

    // Channels busy with effects, and channels (the music's included) playing `clip`.
    int PlayingEffects() const;
    int Playing(const ClipPtr& clip) const;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    // SDL_mixer reads the samples in place, so they live as long as the chunk.
    struct Converted {
        ClipPtr clip;
        std::vector<std::uint8_t> pcm;
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    };

    SdlMixerBackend(int frequency, std::uint16_t format, int channels);
    Mix_Chunk* ChunkFor(const ClipPtr& clip);
    int FreeEffectChannel();

    int frequency_;
    std::uint16_t format_;
    int channels_;
    std::unordered_map<const AudioClip*, Converted> chunks_;
};

}  // namespace rt
