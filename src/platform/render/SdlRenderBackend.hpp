#pragma once
// Frames on the window through SDL_Renderer: the draw list's triangles go to
// SDL_RenderGeometry as they are. A hardware renderer is tried first, with vsync when asked;
// without one SDL's software renderer draws instead.
#include "platform/render/RenderBackend.hpp"

#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace rt {

class SdlWindow;
class Texture;

class SdlRenderBackend final : public RenderBackend {
public:
    // Throws WindowError when not even the software renderer starts.
    SdlRenderBackend(SdlWindow& window, bool vsync);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    bool accelerated() const { return accelerated_; }
    const std::string& rendererName() const { return name_; }

    glm::ivec2 BeginFrame() override;
    void Draw(const DrawList& list) override;
    Image Capture() override;
    void Present() override;

private:
    struct Uploaded {
        SDL_Texture* texture;
        std::uint64_t version;
        std::uint64_t lastFrame;
    };
    SDL_Texture* Upload(const Texture& texture);
    void DropUnused();

    SDL_Renderer* renderer_ = nullptr;
    bool accelerated_ = false;
    std::string name_;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::uint64_t, Uploaded> textures_;  // by texture id
};

}  // namespace rt
