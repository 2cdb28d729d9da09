#pragma once
// A finished sound: mono 16-bit samples at the game's one sample rate, made by the synthesizer.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace rt {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<std::int16_t> samples);

    const std::string& Name() const { return name_; }
    std::span<const std::int16_t> Samples() const { return samples_; }
    // Seconds.
    float Length() const;

private:
    std::string name_;
    std::vector<std::int16_t> samples_;
};

// Clips are shared: a clip table, the music channel and a playing effect may all hold one.
using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace rt
