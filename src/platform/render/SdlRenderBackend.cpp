/*
 * Draws each frame's triangles through an SDL renderer and keeps GPU copies of the textures they
 * use. A frame runs BeginFrame, Draw, optionally Capture, then Present. The frame counter raised
 * in BeginFrame stamps each texture as Upload hands it out, and Present uses those stamps to free
 * textures that have gone unused.
 */
#include "platform/render/SdlRenderBackend.hpp"

#include "platform/Log.hpp"
#include "platform/render/SdlWindow.hpp"
#include "platform/render/Texture.hpp"

#include <SDL.h>

#include <cmath>
#include <cstddef>

namespace rt {

namespace {
// Textures not drawn for this many frames are let go (glyph atlases of closed screens).
constexpr std::uint64_t kTextureIdleFrames = 300;
}  // namespace

SdlRenderBackend::SdlRenderBackend(SdlWindow& window, bool vsync) {
    // SDL reads this hint when a texture is created, so it has to be set before the first upload.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window.handle(), -1, flags);
    if (!renderer_) {
        spdlog::info("No hardware renderer ({}); drawing in software", SDL_GetError());
        renderer_ = SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) throw WindowError(std::string("no renderer for the window: ") + SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    name_ = info.name ? info.name : "";
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    spdlog::info("Renderer: {}{}", name_, accelerated_ ? "" : " (software)");
}

SdlRenderBackend::~SdlRenderBackend() {
    // Textures go before the renderer, because destroying the renderer frees its textures and
    // would leave these pointers dangling.
    for (auto& [id, up] : textures_) SDL_DestroyTexture(up.texture);
    SDL_DestroyRenderer(renderer_);
}

glm::ivec2 SdlRenderBackend::BeginFrame() {
    ++frame_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    return {w, h};
}

void SdlRenderBackend::Draw(const DrawList& list) {
    const auto& vertices = list.vertices();
    if (vertices.empty()) return;
    // SDL reads position, colour and uv from the one interleaved array: each pointer starts at its
    // field in the first vertex and steps by sizeof(Vertex).
    const auto* base = reinterpret_cast<const std::byte*>(vertices.data());
    const auto* xy = reinterpret_cast<const float*>(base + offsetof(Vertex, position));
    const auto* color = reinterpret_cast<const SDL_Color*>(base + offsetof(Vertex, color));
    const auto* uv = reinterpret_cast<const float*>(base + offsetof(Vertex, uv));
    for (const DrawCommand& cmd : list.commands()) {
        SDL_Rect clip{static_cast<int>(std::lround(cmd.clip.min.x)), static_cast<int>(std::lround(cmd.clip.min.y)),
                      static_cast<int>(std::lround(cmd.clip.width())), static_cast<int>(std::lround(cmd.clip.height()))};
        // Skipped before Upload, so a fully clipped command does not keep its texture alive.
        if (clip.w <= 0 || clip.h <= 0 || cmd.indexCount == 0) continue;
        SDL_RenderSetClipRect(renderer_, &clip);
        // Upload also gives null for an empty image or a failed upload; the triangles are then
        // drawn in their vertex colours alone.
        SDL_Texture* texture = cmd.texture ? Upload(*cmd.texture) : nullptr;
        // Indices count from the start of the whole vertex array, so each command passes all the
        // vertices and moves only the index pointer.
        if (SDL_RenderGeometryRaw(renderer_, texture, xy, sizeof(Vertex), color, sizeof(Vertex), uv, sizeof(Vertex),
                                  static_cast<int>(vertices.size()), list.indices().data() + cmd.firstIndex,
                                  static_cast<int>(cmd.indexCount), sizeof(std::uint32_t)) != 0) {
            spdlog::warn("Draw call failed: {}", SDL_GetError());
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

SDL_Texture* SdlRenderBackend::Upload(const Texture& texture) {
    const Image& image = texture.image();
    if (image.empty()) return nullptr;
    auto it = textures_.find(texture.id());
    // A texture is uploaded on first use and again when its version differs from the stored one;
    // otherwise the cached copy is reused.
    if (it == textures_.end() || it->second.version != texture.version()) {
        if (it != textures_.end()) SDL_DestroyTexture(it->second.texture);
        SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              image.width(), image.height());
        if (!made) {
            spdlog::warn("Texture upload failed: {}", SDL_GetError());
            // The old SDL texture is already destroyed here, so its entry must go or it would be
            // destroyed a second time later.
            if (it != textures_.end()) textures_.erase(it);
            return nullptr;
        }
        // The pitch is in bytes, four for each RGBA pixel.
        SDL_UpdateTexture(made, nullptr, image.data(), image.width() * 4);
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        it = textures_.insert_or_assign(texture.id(), Uploaded{made, texture.version(), frame_}).first;
    }
    it->second.lastFrame = frame_;
    return it->second.texture;
}

// Call it before Present, since SDL does not promise the back buffer's contents afterwards. A
// failed read is logged and the image is still returned.
Image SdlRenderBackend::Capture() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Image image(w, h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), w * 4) != 0)
        spdlog::warn("Screenshot read-back failed: {}", SDL_GetError());
    return image;
}

void SdlRenderBackend::Present() {
    SDL_RenderPresent(renderer_);
    DropUnused();
}

void SdlRenderBackend::DropUnused() {
    std::erase_if(textures_, [this](auto& entry) {
        // A texture last drawn in frame 100 survives the Present of frame 399 (299 frames idle)
        // and is freed in that of frame 400. If drawn again later, it is simply uploaded anew.
        if (frame_ - entry.second.lastFrame < kTextureIdleFrames) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace rt
