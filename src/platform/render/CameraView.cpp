/*
 * Turns a camera's fields and transform into fixed numbers once, in the constructor, and answers
 * every later query from them. Game queries go world to viewport to screen and back, with y up;
 * drawing takes the shorter path through rowX_, rowY_ and targetOffset_, which hold rotation,
 * scale and the y flip in two dot products. A view is a snapshot: it does not follow later changes
 * to its camera.
 */
#include "platform/render/CameraView.hpp"

#include "platform/render/Camera.hpp"
#include "platform/scene/Transform.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// The camera's share of the screen, narrowed to its fixed aspect and centred there.
Rect PlaceRect(const Camera& camera, glm::vec2 screen) {
    // Both corners are clamped, so a rect at x 0.5 with width 0.8 ends at 1, not 1.3.
    glm::vec2 from = glm::clamp(glm::vec2(camera.rect.x, camera.rect.y), 0.0f, 1.0f);
    glm::vec2 to = glm::clamp(from + glm::vec2(camera.rect.z, camera.rect.w), 0.0f, 1.0f);
    Rect area{from * screen, to * screen};
    glm::vec2 size = area.size();
    if (camera.fixedAspect > 0.0f && size.x > 0.0f && size.y > 0.0f) {
        // The side that is too long shrinks: at 16:9, a 1600 x 1200 area has ratio 1.33, so its
        // height becomes 900 and 150 pixels stay free above and below.
        if (size.x / size.y > camera.fixedAspect) size.x = size.y * camera.fixedAspect;
        else size.y = size.x / camera.fixedAspect;
    }
    return {glm::round(area.center() - size * 0.5f), glm::round(area.center() + size * 0.5f)};
}

float Luminance(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }
}  // namespace

// inverse_ is built from rotation_, so rotation_ must stay declared first; the conjugate is the
// inverse only of a unit quaternion, hence the normalize. The floor on size_ keeps the divisions
// by it finite.
CameraView::CameraView(const Camera& camera, glm::vec2 screenSize)
    : position_(camera.transform()->position()),
      rotation_(glm::normalize(camera.transform()->rotation())),
      inverse_(glm::conjugate(rotation_)),
      size_(std::max(camera.orthographicSize, 1e-6f)),
      near_(camera.nearClipPlane),
      far_(camera.farClipPlane),
      screenRect_(PlaceRect(camera, screenSize)),
      screenHeight_(screenSize.y),
      fogColor_(camera.fogColor),
      fogStart_(camera.fogStart),
      fogEnd_(camera.fogEnd) {
    // At least one pixel each way, so an empty rectangle cannot divide by zero.
    glm::vec2 size = glm::max(screenRect_.size(), glm::vec2(1.0f));
    aspect_ = size.x / size.y;
    targetRect_ = {{screenRect_.min.x, screenHeight_ - screenRect_.max.y},
                   {screenRect_.max.x, screenHeight_ - screenRect_.min.y}};
    // With size_ 5 and a picture 720 pixels high, one unit spans 72 pixels.
    pixelsPerUnit_ = size.y / (2.0f * size_);
    rowX_ = pixelsPerUnit_ * (rotation_ * glm::vec3(1, 0, 0));
    rowY_ = -pixelsPerUnit_ * (rotation_ * glm::vec3(0, 1, 0));
    glm::vec2 c = targetRect_.center();
    // Chosen so that the camera's own position lands on the centre of targetRect_.
    targetOffset_ = {c.x - glm::dot(rowX_, position_), c.y - glm::dot(rowY_, position_)};
}

glm::vec3 CameraView::WorldToViewport(const glm::vec3& world) const {
    glm::vec3 local = inverse_ * (world - position_);
    // With size_ 5, a point 5 units above the axis gives 0.5 + 5 / 10 = 1, the top edge.
    return {0.5f + local.x / (2.0f * size_ * aspect_), 0.5f + local.y / (2.0f * size_), local.z};
}

glm::vec3 CameraView::ViewportToWorld(const glm::vec3& viewport) const {
    glm::vec3 local{(viewport.x - 0.5f) * 2.0f * size_ * aspect_, (viewport.y - 0.5f) * 2.0f * size_, viewport.z};
    return position_ + rotation_ * local;
}

glm::vec3 CameraView::ViewportToScreen(const glm::vec3& viewport) const {
    glm::vec2 p = screenRect_.min + glm::vec2(viewport) * screenRect_.size();
    return {p, viewport.z};
}

glm::vec3 CameraView::ScreenToViewport(const glm::vec3& screen) const {
    glm::vec2 size = glm::max(screenRect_.size(), glm::vec2(1.0f));
    return {(glm::vec2(screen) - screenRect_.min) / size, screen.z};
}

Ray CameraView::ScreenPointToRay(glm::vec2 screen) const {
    return {ScreenToWorld({screen, near_}), forward()};
}

glm::vec2 CameraView::WorldToTarget(const glm::vec3& world) const {
    return {glm::dot(rowX_, world) + targetOffset_.x, glm::dot(rowY_, world) + targetOffset_.y};
}

float CameraView::Depth(const glm::vec3& world) const { return glm::dot(forward(), world - position_); }

glm::mat3 CameraView::WorldPlaneToTarget() const {
    // glm takes matrices column by column, so each group of three is a column and the offset comes
    // last.
    return glm::mat3(rowX_.x, rowY_.x, 0.0f, rowX_.y, rowY_.y, 0.0f, targetOffset_.x, targetOffset_.y, 1.0f);
}

CameraView::LookKey CameraView::lookKey() const {
    // Of the position only the part along the view axis is kept, since it changes fog depth;
    // sideways moves leave the key equal.
    return {rowX_, rowY_, forward(), glm::dot(forward(), position_), fogColor_, fogStart_, fogEnd_};
}

float CameraView::FogAmount(float depth) const {
    if (fogEnd_ <= fogStart_) return 0.0f;
    return std::clamp((depth - fogStart_) / (fogEnd_ - fogStart_), 0.0f, 1.0f);
}

Color CameraView::Fog(Color c, float depth) const {
    float a = FogAmount(depth);
    if (a <= 0.0f) return c;
    float grey = Luminance(c);
    auto mix = [a, grey](float v, float fog) {
        float desaturated = v + (grey - v) * a;
        // The amount acts twice, first toward grey and then toward fog: v 1, grey 0.5, fog 0 and a
        // 0.5 give 0.75, then 0.375.
        return desaturated + (fog - desaturated) * a;
    };
    return {mix(c.r, fogColor_.r), mix(c.g, fogColor_.g), mix(c.b, fogColor_.b), c.a};
}

}  // namespace rt
