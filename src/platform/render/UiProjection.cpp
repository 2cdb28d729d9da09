#include "platform/render/UiProjection.hpp"

#include "platform/render/Camera.hpp"
#include "platform/scene/Transform.hpp"

#include <cmath>

namespace rt {

glm::vec3 UiProjection::Project(const glm::vec3& world, const Camera& stageCamera, const Camera& uiCamera) {
    return uiCamera.ViewportToWorldPoint(stageCamera.WorldToViewportPoint(world));
}

void UiProjection::Place(Transform& marker, const glm::vec3& world, const Camera& stageCamera, const Camera& uiCamera,
                         bool floorLocal) {
    marker.SetPosition(Project(world, stageCamera, uiCamera));
    if (!floorLocal) return;
    glm::vec3 local = marker.localPosition();
    marker.SetLocalPosition({std::floor(local.x), std::floor(local.y), 0.0f});
}

}  // namespace rt
