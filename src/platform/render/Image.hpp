#pragma once
// A picture in memory: RGBA bytes, rows from the top. Frames are drawn into it and screenshots
// are written from it.
#include "platform/render/Rgba8.hpp"

#include <cstdint>
#include <vector>

namespace rt {

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {0, 0, 0, 255});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // Keeps nothing of the old picture.
    void Resize(int width, int height, Rgba8 fill = {0, 0, 0, 255});
    void Fill(Rgba8 colour);

    Rgba8 At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Rgba8 colour) { pixels_[Index(x, y)] = colour; }
    Rgba8* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Rgba8* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Rgba8* data() const { return pixels_.data(); }
    Rgba8* data() { return pixels_.data(); }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
};

}  // namespace rt
