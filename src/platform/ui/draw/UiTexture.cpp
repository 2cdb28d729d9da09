/*
 * Holds the pixels of a UI texture, transparent at first, and raises a version number with each
 * write.
 */
#include "platform/ui/draw/UiTexture.hpp"

#include <atomic>
#include <stdexcept>

namespace rt::ui {

namespace {
// Counting from 1 leaves id 0 unused, and the atomic keeps ids distinct across threads.
std::atomic<std::uint64_t> nextId{1};
}

UiTexture::UiTexture(int width, int height)
    : width_(width), height_(height), id_(nextId++), pixels_(static_cast<std::size_t>(width) * height * 4, 0) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("a UI texture needs a positive size");
}

void UiTexture::WriteCoverage(int x, int y, int w, int h, const std::uint8_t* alpha) {
    // The check comes before the first write, so a rejected block changes neither pixels nor
    // version.
    if (x < 0 || y < 0 || x + w > width_ || y + h > height_) throw std::out_of_range("coverage outside the texture");
    for (int row = 0; row < h; ++row) {
        std::uint8_t* out = &pixels_[(static_cast<std::size_t>(y + row) * width_ + x) * 4];
        for (int col = 0; col < w; ++col, out += 4) {
            out[0] = out[1] = out[2] = 255;
            out[3] = alpha[static_cast<std::size_t>(row) * w + col];
        }
    }
    ++version_;
}

}  // namespace rt::ui
