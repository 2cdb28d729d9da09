/*
 * Sizes the image that frames are rasterized into and passes each draw list to the rasterizer
 * built on it.
 */
#include "platform/render/OffscreenBackend.hpp"

namespace rt {

OffscreenBackend::OffscreenBackend(glm::ivec2 size) { Resize(size); }

void OffscreenBackend::Resize(glm::ivec2 size) { image_.Resize(size.x, size.y); }

glm::ivec2 OffscreenBackend::BeginFrame() { return {image_.width(), image_.height()}; }

void OffscreenBackend::Draw(const DrawList& list) { rasterizer_.Draw(list); }

}  // namespace rt
