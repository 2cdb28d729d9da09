/*
 * Draws a box placed by its own fields or by its object's collider. Draw picks the style, works
 * out the world box, bends it to the pose of a clip player on the object or above it, and hands
 * the result to BoxPainter. The pose changes only what is drawn: worldBox, and the sort point
 * taken from it, stay at rest.
 */
#include "platform/render/BoxRenderer.hpp"

#include "platform/animation/LegacyAnimation.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/BoxLooks.hpp"
#include "platform/render/BoxPainter.hpp"
#include "platform/render/ClipName.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace rt {

void BoxRenderer::Describe(TypeDescription<BoxRenderer>& t) {
    t.Base<Renderer>();
    t.Field("style", &BoxRenderer::style);
    t.Field("color", &BoxRenderer::color);
    t.Field("center", &BoxRenderer::center);
    t.Field("size", &BoxRenderer::size);
    t.Field("fitCollider", &BoxRenderer::fitCollider);
}

OrientedBox BoxRenderer::worldBox() const {
    if (fitCollider)
        if (const auto* collider = GetComponent<BoxCollider>()) return collider->worldBox();
    const Transform& t = *transform();
    // A mirrored object has a negative scale, and half extents must not be negative: size 2 at
    // scale -1.5 gives 1.5.
    return {t.TransformPoint(center), t.rotation(), glm::abs(size * t.lossyScale()) * 0.5f};
}

namespace {
// What a prop's clip does to its box.
OrientedBox Animated(OrientedBox box, const AnimatorPose& pose, const BoxLooks& looks, std::string_view style) {
    if (!pose.clip) return box;
    const BoxMotion* motion = looks.MotionFor(ClipName::Parse(pose.clip->name).stem, style);
    if (!motion) return box;
    // Held at 1 past the clip's end, so a swung or broken box keeps its final shape.
    const float t = std::clamp(pose.normalizedTime, 0.0f, 1.0f);
    const glm::vec3 across = box.rotation * glm::vec3(1, 0, 0);
    switch (*motion) {
        case BoxMotion::SwingAside: {
            const float keep = 1.0f - 0.85f * t;
            // Moving the centre by what the half width loses pins the left edge: from half width
            // 1, the end has the centre at -0.85 and half width 0.15, so the edge stays at -1.
            box.center -= across * (box.halfExtents.x * (1.0f - keep));
            box.halfExtents.x *= keep;
            break;
        }
        // The last factor reaches 0 at the clip's end, which returns the box to its place.
        case BoxMotion::Shake: box.center += across * (0.05f * std::sin(t * 40.0f) * (1.0f - t)); break;
        case BoxMotion::Break: {
            const glm::vec3 up = box.rotation * glm::vec3(0, 1, 0);
            const float keep = 1.0f - 0.75f * t;  // a quarter of its height is left, spread wider
            box.center -= up * (box.halfExtents.y * (1.0f - keep));
            box.halfExtents.y *= keep;
            box.halfExtents.x *= 1.0f + 0.2f * t;
            break;
        }
    }
    return box;
}
}  // namespace

void BoxRenderer::Draw(RenderContext& ctx) {
    // A copy, so the colour override does not change the shared table.
    BoxStyle look = ctx.boxes.StyleFor(style);
    if (color.a > 0.0f) look.fill = color;
    OrientedBox box = worldBox();
    if (const auto* clips = GetComponentInParent<LegacyAnimation>())
        if (auto pose = clips->pose()) box = Animated(box, *pose, ctx.boxes, style);
    BoxPainter::Paint(ctx.list, ctx.view, glm::vec2(0.0f), box, look, ctx.time);
}

}  // namespace rt
