#pragma once
// One camera's projection for one target size, computed once per frame and used for every
// point drawn or picked through it. Target pixels are the draw list's: y down from the top.
#include "platform/Color.hpp"
#include "platform/physics/Ray.hpp"
#include "platform/render/Rect.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace rt {

class Camera;

class CameraView {
public:
    CameraView(const Camera& camera, glm::vec2 screenSize);

    glm::vec3 WorldToViewport(const glm::vec3& world) const;
    glm::vec3 ViewportToWorld(const glm::vec3& viewport) const;
    glm::vec3 ViewportToScreen(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewport(const glm::vec3& screen) const;
    glm::vec3 WorldToScreen(const glm::vec3& world) const { return ViewportToScreen(WorldToViewport(world)); }
    glm::vec3 ScreenToWorld(const glm::vec3& screen) const { return ViewportToWorld(ScreenToViewport(screen)); }
    Ray ScreenPointToRay(glm::vec2 screen) const;

    // Where a world point lands on the draw list's target.
    glm::vec2 WorldToTarget(const glm::vec3& world) const;
    // Distance in front of the camera.
    float Depth(const glm::vec3& world) const;
    // The transform that maps world (x, y) to target pixels, for drawing in world units on the
    // plane facing the camera (exact for cameras turned only about their view axis).
    glm::mat3 WorldPlaneToTarget() const;
    // How many target pixels one world unit spans.
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The camera's rectangle: screen pixels (y up) and target pixels (y down).
    const Rect& screenRect() const { return screenRect_; }
    const Rect& targetRect() const { return targetRect_; }
    float aspect() const { return aspect_; }
    float orthographicSize() const { return size_; }
    const glm::vec3& position() const { return position_; }
    glm::vec3 forward() const { return rotation_ * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return rotation_ * glm::vec3(0, 1, 0); }
    float nearClip() const { return near_; }
    float farClip() const { return far_; }

    // Everything that shapes how a still world looks through this camera apart from where the
    // picture sits: geometry cached under an equal key is only moved by WorldToTarget(0).
    struct LookKey {
        glm::vec3 rowX, rowY, forward;
        float depthOffset;
        Color fogColor;
        float fogStart, fogEnd;
        friend bool operator==(const LookKey&, const LookKey&) = default;
    };
    LookKey lookKey() const;

    // The depth cue at a distance: 0 = none, 1 = all fog.
    float FogAmount(float depth) const;
    // A colour as seen at a distance (darker and greyer further back).
    Color Fog(Color c, float depth) const;

private:
    glm::vec3 position_;
    glm::quat rotation_;
    glm::quat inverse_;
    float size_;
    float aspect_;
    float near_;
    float far_;
    Rect screenRect_;
    Rect targetRect_;
    float screenHeight_;
    float pixelsPerUnit_;
    glm::vec3 rowX_{0.0f};
    glm::vec3 rowY_{0.0f};
    glm::vec2 targetOffset_{0.0f};
    Color fogColor_;
    float fogStart_;
    float fogEnd_;
};

}  // namespace rt
