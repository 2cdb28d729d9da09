#pragma once
// The 1280 x 720 virtual screen fitted into the window: scaled uniformly until it touches two
// edges, centred, with bars on the other two. UI units have their origin at the centre of the
// virtual screen and y upward; window pixels have theirs at the top-left corner and y downward.
#include "platform/ui/Rect.hpp"

#include <glm/vec2.hpp>

namespace rt::ui {

class Letterbox {
public:
    static constexpr float kVirtualWidth = 1280.0f;
    static constexpr float kVirtualHeight = 720.0f;

    Letterbox() = default;
    Letterbox(int windowWidth, int windowHeight) { SetWindowSize(windowWidth, windowHeight); }

    // A minimised window (0 x 0) keeps the scale finite.
    void SetWindowSize(int width, int height);
    glm::vec2 windowSize() const { return window_; }

    // Window pixels per UI unit.
    float scale() const { return scale_; }
    // The virtual screen in window pixels.
    Rect viewport() const { return viewport_; }
    // The virtual screen in UI units.
    static Rect screen() { return Rect::FromCenter({0.0f, 0.0f}, {kVirtualWidth, kVirtualHeight}); }

    glm::vec2 WindowToUi(glm::vec2 pixel) const;
    glm::vec2 UiToWindow(glm::vec2 ui) const;
    // False in the bars.
    bool InsideScreen(glm::vec2 pixel) const { return viewport_.Contains(pixel); }

private:
    glm::vec2 window_{kVirtualWidth, kVirtualHeight};
    float scale_ = 1.0f;
    Rect viewport_{0.0f, 0.0f, kVirtualWidth, kVirtualHeight};
};

}  // namespace rt::ui
