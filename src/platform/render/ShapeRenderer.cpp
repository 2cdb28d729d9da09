/*
 * Places a named shape in the world by projecting its centre and two local axes to the target,
 * then painting the unit-square shape through the matrix they form.
 */
#include "platform/render/ShapeRenderer.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/render/CameraView.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/ShapePainter.hpp"
#include "platform/scene/Transform.hpp"

#include <cmath>

namespace rt {

void ShapeRenderer::Describe(TypeDescription<ShapeRenderer>& t) {
    t.Base<Renderer>();
    t.Field("shape", &ShapeRenderer::shape);
    t.Field("color", &ShapeRenderer::color);
    t.Field("size", &ShapeRenderer::size);
    t.Field("bob", &ShapeRenderer::bob);
}

void ShapeRenderer::Draw(RenderContext& ctx) {
    const Transform& t = *transform();
    glm::vec3 at = t.position();
    if (bob) at.y += 0.06f * static_cast<float>(std::sin(ctx.time * 3.0));
    const glm::vec2 origin = ctx.view.WorldToTarget(at);
    // Each axis is its projected end minus the projected centre, so a turn about y shortens ex and
    // the shape narrows.
    const glm::vec2 ex = ctx.view.WorldToTarget(at + t.TransformVector({size, 0, 0})) - origin;
    const glm::vec2 ey = ctx.view.WorldToTarget(at + t.TransformVector({0, size, 0})) - origin;
    if (bob) {
        const float glow = size * ctx.view.pixelsPerUnit() * 0.75f;
        ctx.list.FillCircle(origin, glow, {1.0f, 0.95f, 0.6f, 0.16f});
        ctx.list.FillCircle(origin, glow * 0.7f, {1.0f, 0.95f, 0.7f, 0.14f});
    }
    // glm takes the matrix by columns: shape x runs along ex, y along ey, then origin is added, so
    // (0.5, 0) lands at origin + ex / 2.
    ctx.list.PushTransform(glm::mat3(ex.x, ex.y, 0, ey.x, ey.y, 0, origin.x, origin.y, 1));
    ShapePainter::Paint(ctx.list, shape, color, 1.5f);
    ctx.list.PopTransform();
}

}  // namespace rt
