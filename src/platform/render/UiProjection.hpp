#pragma once
// Puts UI over world points: the point's viewport position in the stage camera becomes the
// world point at that viewport position in the UI camera; a stage camera on another share of the
// window than the UI camera's (a small view beside a screen's interface) goes through the window's
// pixels instead. Floating markers (health bars, speech bubbles, icons) follow their targets this way.
#include <glm/vec3.hpp>

namespace rt {

class Camera;
class Transform;

class UiProjection {
public:
    static glm::vec3 Project(const glm::vec3& world, const Camera& stageCamera, const Camera& uiCamera);
    // Moves `marker` over `world`. With floorLocal its local x and y are then floored to whole
    // units and its local z set to 0, so markers sit on whole virtual pixels.
    static void Place(Transform& marker, const glm::vec3& world, const Camera& stageCamera, const Camera& uiCamera,
                      bool floorLocal);
};

}  // namespace rt
