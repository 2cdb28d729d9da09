#pragma once
// Frames rasterized in software into a memory image: headless screenshots need no display.
#include "platform/render/RenderBackend.hpp"

namespace rt {

class OffscreenBackend final : public RenderBackend {
public:
    explicit OffscreenBackend(glm::ivec2 size = {1280, 720});

    void Resize(glm::ivec2 size);
    const Image& image() const { return image_; }

    glm::ivec2 BeginFrame() override;
    void Draw(const DrawList& list) override;
    Image Capture() override { return image_; }
    void Present() override {}

private:
    Image image_;
};

}  // namespace rt
