/*
 * Plays clips through SDL_mixer by turning each one once into samples in the device's format and
 * caching the result under the clip's address. Prepare starts that work on a worker, and the first
 * play collects it or does the work on the spot if nothing was prepared. The caches, channel
 * stamps and counters have no lock, because worker jobs touch only their own copies of the clip
 * pointer and the format. Open must succeed before anything else here can run, and the destructor
 * undoes its steps in reverse.
 */
#include "platform/audio/SdlMixerBackend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>

namespace rt {

namespace {

constexpr int kMusicChannel = 0;
constexpr int kEffectGroup = 1;
constexpr int kBufferFrames = 1024;

// SDL_mixer has one global device; a second backend would close it under the first.
bool g_deviceOpen = false;

// Scales 0 to 1 onto the mixer's whole steps, of which there are 128: 0.5 becomes 64.
int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

void SdlMixerBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& error) {
    if (g_deviceOpen) {
        error = "the sound device is already open";
        return nullptr;
    }
    // SDL counts these calls, so each success needs one matching quit: on the failure path below
    // or in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // No format changes allowed: SDL converts for the hardware, the clips stay in one format.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Conversion aims at the format the mixer reports, not at the one requested above.
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(1 + kEffectChannels);
    // Channel 0 is the music's; effects pick only from their group.
    Mix_GroupChannels(1, kEffectChannels, kEffectGroup);
    g_deviceOpen = true;
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend({frequency, format, channels}));
}

SdlMixerBackend::SdlMixerBackend(DeviceFormat device) : device_(device) {}

SdlMixerBackend::~SdlMixerBackend() {
    // Order matters: channels stop reading first, then the chunks are freed while the mixer is
    // still open, and only then does the device close.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_deviceOpen = false;
}

std::vector<std::uint8_t> SdlMixerBackend::Convert(const AudioClip& clip, DeviceFormat device) {
    const auto samples = clip.Samples();  // synthesized here, side by side on the workers
    if (samples.empty()) return {};
    // SDL picks its converters lazily on first use and not thread-safely, so conversions take turns.
    static std::mutex converting;
    const std::lock_guard<std::mutex> turn(converting);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, AudioClip::kSampleRate, device.format,
                          static_cast<Uint8>(device.channels), device.frequency) < 0) {
        spdlog::warn("audio: clip {} cannot be converted for the device: {}", clip.Name(), SDL_GetError());
        return {};
    }
    // SDL converts in place and may need more room than the clip takes, so the buffer is len_mult
    // times as large and is trimmed to the real result at the end.
    std::vector<std::uint8_t> pcm(samples.size_bytes() * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(pcm.data(), samples.data(), samples.size_bytes());
    cvt.buf = pcm.data();
    cvt.len = static_cast<int>(samples.size_bytes());
    // SDL_ConvertAudio is skipped when the formats already match, so the length used by the trim
    // below must be set here.
    cvt.len_cvt = cvt.len;
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        spdlog::warn("audio: clip {} cannot be converted for the device: {}", clip.Name(), SDL_GetError());
        return {};
    }
    pcm.resize(static_cast<std::size_t>(cvt.len_cvt));
    return pcm;
}

void SdlMixerBackend::Prepare(const ClipPtr& clip) {
    if (chunks_.contains(clip.get()) || preparing_.contains(clip.get())) return;
    // The job holds its own reference to the clip and its own copy of the format, so it reads
    // nothing from the backend.
    preparing_.emplace(clip.get(),
                       Preparing{clip, workers_.Run([clip, device = device_] { return Convert(*clip, device); })});
}

bool SdlMixerBackend::Prepared() const {
    // A zero wait only polls, so this never blocks. With nothing pending the answer is true.
    return std::ranges::all_of(preparing_, [](const auto& entry) {
        return entry.second.pcm.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

std::vector<std::uint8_t> SdlMixerBackend::ConvertedPcm(const ClipPtr& clip) {
    const auto pending = preparing_.find(clip.get());
    if (pending == preparing_.end()) return Convert(*clip, device_);
    // A future gives its result only once, so the entry goes as soon as it is read; from then on
    // the chunk cache answers for this clip.
    std::vector<std::uint8_t> pcm = pending->second.pcm.get();
    preparing_.erase(pending);
    return pcm;
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const ClipPtr& clip) {
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk.get();
    std::vector<std::uint8_t> pcm = ConvertedPcm(clip);
    if (pcm.empty()) return nullptr;

    // The entry holds the clip so that its address, which is the key, cannot pass to another clip
    // while the chunk is cached.
    Converted& entry = chunks_[clip.get()];
    entry.clip = clip;
    entry.pcm = std::move(pcm);
    entry.chunk.reset(Mix_QuickLoad_RAW(entry.pcm.data(), static_cast<Uint32>(entry.pcm.size())));
    if (!entry.chunk) {
        spdlog::warn("audio: clip {} cannot be loaded: {}", clip->Name(), Mix_GetError());
        chunks_.erase(clip.get());
        return nullptr;
    }
    return entry.chunk.get();
}

int SdlMixerBackend::FreeEffectChannel() {
    const int free = Mix_GroupAvailable(kEffectGroup);
    if (free >= 0) return free;
    // With every effect channel busy, the lowest start number loses: if channel 1 carries 17 and
    // channel 2 carries 3, channel 2 is halted and reused.
    int oldest = 1;
    for (int channel = 2; channel <= kEffectChannels; ++channel)
        if (started_[channel] < started_[oldest]) oldest = channel;
    Mix_HaltChannel(oldest);
    return oldest;
}

void SdlMixerBackend::PlayEffect(const ClipPtr& clip, float volume) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    const int channel = FreeEffectChannel();
    Mix_Volume(channel, MixerVolume(volume));
    started_[channel] = ++starts_;
    if (Mix_PlayChannel(channel, chunk, 0) < 0)
        spdlog::warn("audio: effect {} did not play: {}", clip->Name(), Mix_GetError());
}

void SdlMixerBackend::PlayMusic(const ClipPtr& clip, float volume) {
    // The old music stops before the new clip is fetched, so it is silent even if that clip has to
    // be waited for or yields no chunk.
    Mix_HaltChannel(kMusicChannel);
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    Mix_Volume(kMusicChannel, MixerVolume(volume));
    if (Mix_PlayChannel(kMusicChannel, chunk, -1) < 0)
        spdlog::warn("audio: music {} did not play: {}", clip->Name(), Mix_GetError());
}

void SdlMixerBackend::SetMusicVolume(float volume) { Mix_Volume(kMusicChannel, MixerVolume(volume)); }

void SdlMixerBackend::StopMusic() { Mix_HaltChannel(kMusicChannel); }

int SdlMixerBackend::PlayingEffects() const {
    int playing = 0;
    for (int channel = 1; channel <= kEffectChannels; ++channel) playing += Mix_Playing(channel) ? 1 : 0;
    return playing;
}

int SdlMixerBackend::Playing(const ClipPtr& clip) const {
    const auto it = chunks_.find(clip.get());
    if (it == chunks_.end()) return 0;
    // A channel still reports its last chunk after it has finished, so the chunk counts only while
    // the channel is playing.
    int playing = 0;
    for (int channel = kMusicChannel; channel <= kEffectChannels; ++channel)
        playing += Mix_Playing(channel) && Mix_GetChunk(channel) == it->second.chunk.get() ? 1 : 0;
    return playing;
}

}  // namespace rt
