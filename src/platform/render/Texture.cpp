/*
 * Gives each texture its id from an atomic counter and moves the version whenever Update replaces
 * the picture.
 */
#include "platform/render/Texture.hpp"

#include <atomic>
#include <utility>

namespace rt {

namespace {
std::atomic<std::uint64_t> nextTextureId{1};
}

Texture::Texture(Image image) : image_(std::move(image)), id_(nextTextureId++) {}

void Texture::Update(Image image) {
    image_ = std::move(image);
    Touch();
}

}  // namespace rt
