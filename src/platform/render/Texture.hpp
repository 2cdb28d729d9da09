#pragma once
// A picture that draw calls sample, such as a glyph atlas. Backends keep their own copy and
// refresh it when the version moves; the id tells textures apart even after one is freed.
#include "platform/render/Image.hpp"

#include <cstdint>

namespace rt {

class Texture {
public:
    explicit Texture(Image image);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const Image& image() const { return image_; }
    // Replaces the picture; backends upload it again on next use.
    void Update(Image image);
    // Edits in place; call Touch afterwards.
    Image& editableImage() { return image_; }
    void Touch() { ++version_; }

    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }

private:
    Image image_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

}  // namespace rt
