#pragma once
// The 1280 x 720 virtual screen fitted into the window: scaled uniformly until it touches two
// edges, centred, with bars on the other two. Three spaces meet here: UI units (origin at the
// centre of the virtual screen, y upward), screen pixels (the pointer's: from the window's
// bottom-left corner, y upward) and target pixels (the draw list's: from the top-left, y down).
#include "platform/render/Rect.hpp"

#include <glm/mat3x3.hpp>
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

    // Window pixels per UI unit.
    float scale() const { return scale_; }
    // The virtual screen in UI units.
    static Rect screen() { return Rect::FromCenter({0.0f, 0.0f}, {kVirtualWidth, kVirtualHeight}); }

    glm::vec2 ScreenToUi(glm::vec2 screen) const;
    glm::vec2 UiToScreen(glm::vec2 ui) const;
    // False in the bars.
    bool InsideScreen(glm::vec2 screen) const;
    // UI units to target pixels, for drawing.
    glm::mat3 UiToTarget() const;

private:
    glm::vec2 window_{kVirtualWidth, kVirtualHeight};
    float scale_ = 1.0f;
    glm::vec2 origin_{0.0f};  // bottom-left corner of the virtual screen, screen pixels
};

}  // namespace rt::ui
