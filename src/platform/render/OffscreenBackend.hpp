#pragma once
// Frames rasterized in software into a memory image: headless screenshots need no display.
#include "platform/render/RenderBackend.hpp"
#include "platform/render/SoftwareRasterizer.hpp"

namespace rt {

class OffscreenBackend final : public RenderBackend {
public:
    explicit OffscreenBackend(glm::ivec2 size = {1280, 720});
    OffscreenBackend(const OffscreenBackend&) = delete;
    OffscreenBackend& operator=(const OffscreenBackend&) = delete;

    void Resize(glm::ivec2 size);
    const Image& image() const { return image_; }

    glm::ivec2 BeginFrame() override;
    void Draw(const DrawList& list) override;
    Image Capture() override { return image_; }
    void Present() override {}

private:
    Image image_;
    SoftwareRasterizer rasterizer_{image_};  // kept, so its bins keep their room between frames
};

}  // namespace rt
