/*
 * Holds the drawing size in two file-wide integers that all callers share.
 */
#include "platform/render/Screen.hpp"

#include <algorithm>

namespace rt {

namespace {
int screenWidth = 1280;
int screenHeight = 720;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
glm::vec2 Screen::size() { return {static_cast<float>(screenWidth), static_cast<float>(screenHeight)}; }

void Screen::SetSize(int width, int height) {
    // A size of 0 x 720 is stored as 1 x 720, so dividing by either side stays defined.
    screenWidth = std::max(1, width);
    screenHeight = std::max(1, height);
}

}  // namespace rt
