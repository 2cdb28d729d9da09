/*
 * Puts a camera on the engine's render list and takes it off, names its fields for content, and
 * answers the game's coordinate questions. Each conversion builds a new CameraView from the
 * camera's present fields, its transform and the current screen size, so an answer follows a moved
 * camera or a resized window. Nothing is cached here, so a caller with many points does less work
 * by taking one View() and asking that.
 */
#include "platform/render/Camera.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/render/CameraView.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/GameObject.hpp"

namespace rt {

// Normally gone at its disable; this covers objects torn down without their callbacks.
Camera::~Camera() { Camera::Delist(); }

void Camera::Enlist() {
    if (RenderSystem* system = RenderSystem::Find(gameObject()->engine())) system->Enlist(*this);
}

// Can run twice for one camera, at its disable and again from the destructor, so the render system
// has to accept a camera that is no longer listed.
void Camera::Delist() {
    if (RenderSystem* system = RenderSystem::Find(gameObject()->engine())) system->Delist(*this);
}

void Camera::Describe(TypeDescription<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize);
    t.Field("depth", &Camera::depth);
    t.Field("cullingMask", &Camera::cullingMask);
    t.Field("clearFlags", &Camera::clearFlags);
    t.Field("backgroundColor", &Camera::backgroundColor);
    t.Field("rect", &Camera::rect);
    t.Field("fixedAspect", &Camera::fixedAspect);
    t.Field("nearClipPlane", &Camera::nearClipPlane);
    t.Field("farClipPlane", &Camera::farClipPlane);
    t.Field("fogColor", &Camera::fogColor);
    t.Field("fogStart", &Camera::fogStart);
    t.Field("fogEnd", &Camera::fogEnd);
    t.Field("vignette", &Camera::vignette);
}

CameraView Camera::View() const { return CameraView(*this, Screen::size()); }
glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const { return View().WorldToViewport(world); }
glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const { return View().ViewportToWorld(viewport); }
glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const { return View().WorldToScreen(world); }
glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const { return View().ScreenToWorld(screen); }
glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const { return View().ScreenToViewport(screen); }
glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const { return View().ViewportToScreen(viewport); }
Ray Camera::ScreenPointToRay(const glm::vec2& screen) const { return View().ScreenPointToRay(screen); }
float Camera::aspect() const { return View().aspect(); }

glm::vec4 Camera::pixelRect() const {
    // Copied, because screenRect() returns a reference into a temporary view that is gone after
    // this statement.
    Rect r = View().screenRect();
    return {r.min, r.size()};
}

}  // namespace rt
