/*
 * Derives one scale and one origin from the window size, and bases the conversions between the
 * spaces on them, so SetWindowSize must follow each resize.
 */
#include "platform/ui/Letterbox.hpp"

#include <algorithm>

namespace rt::ui {

namespace {
const glm::vec2 kHalf{Letterbox::kVirtualWidth * 0.5f, Letterbox::kVirtualHeight * 0.5f};
}  // namespace

void Letterbox::SetWindowSize(int width, int height) {
    window_ = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    // A 1600 x 720 window gives min(1.25, 1) = 1 and an origin of (160, 0): bars left and right.
    scale_ = std::min(window_.x / kVirtualWidth, window_.y / kVirtualHeight);
    origin_ = (window_ - glm::vec2(kVirtualWidth, kVirtualHeight) * scale_) * 0.5f;
}

glm::vec2 Letterbox::ScreenToUi(glm::vec2 screen) const { return (screen - origin_) / scale_ - kHalf; }

glm::vec2 Letterbox::UiToScreen(glm::vec2 ui) const { return origin_ + (ui + kHalf) * scale_; }

bool Letterbox::InsideScreen(glm::vec2 screen) const {
    const glm::vec2 ui = ScreenToUi(screen);
    return ui.x >= -kHalf.x && ui.x <= kHalf.x && ui.y >= -kHalf.y && ui.y <= kHalf.y;
}

glm::mat3 Letterbox::UiToTarget() const {
    // Target y = window height - screen y.
    const glm::vec2 centre = UiToScreen({0.0f, 0.0f});
    // The negative y scale flips the axis: in that window UI (0, 100) lands on target (800, 260).
    return glm::mat3(glm::vec3(scale_, 0.0f, 0.0f), glm::vec3(0.0f, -scale_, 0.0f),
                     glm::vec3(centre.x, window_.y - centre.y, 1.0f));
}

}  // namespace rt::ui
