/*
 * Holds a clip's samples, given at construction or rendered once on first use; Length also
 * triggers that render.
 */
#include "platform/audio/AudioClip.hpp"

#include <utility>

namespace rt {

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples)
    : name_(std::move(name)), made_(true), samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, Render render)
    : name_(std::move(name)), render_(std::move(render)), made_(false) {}

std::span<const std::int16_t> AudioClip::Samples() const {
    if (!Made())
        std::call_once(once_, [this] {
            // If render_ throws, the once_flag stays unset and the next caller tries again. The
            // release store pairs with the acquire in Made, so whoever sees true also sees the
            // finished samples.
            samples_ = render_();
            render_ = nullptr;
            made_.store(true, std::memory_order_release);
        });
    return samples_;
}

float AudioClip::Length() const {
    return static_cast<float>(Samples().size()) / static_cast<float>(kSampleRate);
}

}  // namespace rt
