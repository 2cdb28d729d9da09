#pragma once
// A finished sound: mono 16-bit samples at the game's one sample rate, made by the synthesizer.
// A clip may be made lazily: its samples are rendered the first time anyone needs them, so a
// run that only records what played (headless, tests) never pays for synthesis, and a device
// can have them made on a worker thread before they play.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace rt {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    using Render = std::function<std::vector<std::int16_t>()>;

    AudioClip(std::string name, std::vector<std::int16_t> samples);
    // Samples made by `render` when first needed. Thread-safe: the first thread to ask renders,
    // any other that asks meanwhile waits for it.
    AudioClip(std::string name, Render render);

    const std::string& Name() const { return name_; }
    std::span<const std::int16_t> Samples() const;
    // Whether the samples are there already, so asking for them costs nothing.
    bool Made() const { return made_.load(std::memory_order_acquire); }
    // Seconds.
    float Length() const;

private:
    std::string name_;
    mutable Render render_;
    mutable std::once_flag once_;
    mutable std::atomic<bool> made_;
    mutable std::vector<std::int16_t> samples_;
};

// Clips are shared: a clip table, the music channel and a playing effect may all hold one.
using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace rt
