#pragma once
// The size of what the program draws into, in pixels: the window's drawable area, or the
// offscreen image. Cameras project through it. 1280 x 720 until a backend says otherwise.
#include <glm/vec2.hpp>

namespace rt {

class Screen {
public:
    static int width();
    static int height();
    static glm::vec2 size();
    static void SetSize(int width, int height);
};

}  // namespace rt
