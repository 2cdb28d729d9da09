#include "platform/ui/Letterbox.hpp"

#include <algorithm>

namespace rt::ui {

void Letterbox::SetWindowSize(int width, int height) {
    window_ = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    scale_ = std::min(window_.x / kVirtualWidth, window_.y / kVirtualHeight);
    const glm::vec2 size{kVirtualWidth * scale_, kVirtualHeight * scale_};
    const glm::vec2 origin = (window_ - size) * 0.5f;
    viewport_ = {origin.x, origin.y, origin.x + size.x, origin.y + size.y};
}

glm::vec2 Letterbox::WindowToUi(glm::vec2 pixel) const {
    return {(pixel.x - viewport_.xMin) / scale_ - kVirtualWidth * 0.5f,
            kVirtualHeight * 0.5f - (pixel.y - viewport_.yMin) / scale_};
}

glm::vec2 Letterbox::UiToWindow(glm::vec2 ui) const {
    return {viewport_.xMin + (ui.x + kVirtualWidth * 0.5f) * scale_,
            viewport_.yMin + (kVirtualHeight * 0.5f - ui.y) * scale_};
}

}  // namespace rt::ui
