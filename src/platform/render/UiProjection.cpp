#include "platform/render/UiProjection.hpp"

#include "platform/render/Camera.hpp"
#include "platform/scene/Transform.hpp"

#include <cmath>

namespace rt {

glm::vec3 UiProjection::Project(const glm::vec3& world, const Camera& stageCamera, const Camera& uiCamera) {
    const glm::vec3 viewport = stageCamera.WorldToViewportPoint(world);
    if (stageCamera.rect == uiCamera.rect && stageCamera.fixedAspect == uiCamera.fixedAspect)
        return uiCamera.ViewportToWorldPoint(viewport);
    // A camera on another share of the window: the same spot of the window, not of the camera.
    const glm::vec3 screen = stageCamera.ViewportToScreenPoint(viewport);
    return uiCamera.ScreenToWorldPoint({screen.x, screen.y, viewport.z});
}

void UiProjection::Place(Transform& marker, const glm::vec3& world, const Camera& stageCamera, const Camera& uiCamera,
                         bool floorLocal) {
    marker.SetPosition(Project(world, stageCamera, uiCamera));
    if (!floorLocal) return;
    glm::vec3 local = marker.localPosition();
    marker.SetLocalPosition({std::floor(local.x), std::floor(local.y), 0.0f});
}

}  // namespace rt
