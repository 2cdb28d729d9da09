/*
 * Sizes and fills the pixel buffer; a negative size throws before anything changes, and a zero
 * size leaves no pixels.
 */
#include "platform/render/Image.hpp"

#include <algorithm>
#include <stdexcept>

namespace rt {

Image::Image(int width, int height, Rgba8 fill) { Resize(width, height, fill); }

void Image::Resize(int width, int height, Rgba8 fill) {
    if (width < 0 || height < 0) throw std::invalid_argument("Image: negative size");
    width_ = width;
    height_ = height;
    // Widened before multiplying, so the product is not computed in int.
    pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

void Image::Fill(Rgba8 colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

}  // namespace rt
