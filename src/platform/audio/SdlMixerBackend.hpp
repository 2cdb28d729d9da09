#pragma once
// Sound through SDL_mixer. Clips become raw chunks in the device's own format and stay cached
// until the backend closes; a prepared clip is synthesized and converted on the backend's
// worker threads, so its first play only hands the finished samples to the mixer. Music loops
// on a channel of its own, so the seam the synthesizer prepared is played sample-exact; effects
// share the other channels, and when all are busy the oldest effect gives way.
#include "platform/BackgroundJobs.hpp"
#include "platform/audio/AudioBackend.hpp"

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <array>
#include <vector>

struct Mix_Chunk;

namespace rt {

class SdlMixerBackend final : public AudioBackend {
public:
    static constexpr int kEffectChannels = 16;
    // Both themes are made side by side, with the effects beside them.
    static constexpr int kPrepareThreads = 3;

    // Opens the default device, or returns nullptr and why. Only one can be open at a time.
    static std::unique_ptr<SdlMixerBackend> Open(std::string& error);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    void Prepare(const ClipPtr& clip) override;
    bool Prepared() const override;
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

    struct DeviceFormat {
        int frequency;
        std::uint16_t format;
        int channels;
    };
    // Being prepared by the workers; the clip is held so its address cannot be reused meanwhile.
    struct Preparing {
        ClipPtr clip;
        std::future<std::vector<std::uint8_t>> pcm;
    };

    explicit SdlMixerBackend(DeviceFormat device);
    // The clip's samples in the device's format; empty when it has none or cannot be converted.
    // Any thread.
    static std::vector<std::uint8_t> Convert(const AudioClip& clip, DeviceFormat device);
    // Waits for a prepared clip only if its job is still running.
    std::vector<std::uint8_t> ConvertedPcm(const ClipPtr& clip);
    Mix_Chunk* ChunkFor(const ClipPtr& clip);
    int FreeEffectChannel();

    DeviceFormat device_;
    // The order effects started in, per channel (index = channel). SDL's own "oldest" counts
    // milliseconds, so a burst in one frame would keep taking the same channel over.
    std::array<std::uint64_t, kEffectChannels + 1> started_{};
    std::uint64_t starts_ = 0;
    std::unordered_map<const AudioClip*, Converted> chunks_;
    std::unordered_map<const AudioClip*, Preparing> preparing_;
    BackgroundJobs workers_{kPrepareThreads};  // last: they stop before anything they fill goes
};

}  // namespace rt
