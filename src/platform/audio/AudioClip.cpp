#include "platform/audio/AudioClip.hpp"

#include <utility>

namespace rt {

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {}

float AudioClip::Length() const {
    return static_cast<float>(samples_.size()) / static_cast<float>(kSampleRate);
}

}  // namespace rt
