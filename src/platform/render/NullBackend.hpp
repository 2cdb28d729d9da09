#pragma once
// Pure simulation: frames are not drawn at all. Cameras still project through its size.
#include "platform/render/RenderBackend.hpp"

namespace rt {

class NullBackend final : public RenderBackend {
public:
    explicit NullBackend(glm::ivec2 size = {1280, 720}) : size_(size) {}

    glm::ivec2 BeginFrame() override { return size_; }
    void Draw(const DrawList&) override {}
    Image Capture() override { return {}; }
    void Present() override {}
    bool draws() const override { return false; }

private:
    glm::ivec2 size_;
};

}  // namespace rt
