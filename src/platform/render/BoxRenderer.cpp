#include "platform/render/BoxRenderer.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/BoxPainter.hpp"
#include "platform/render/BoxStyle.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

#include <glm/common.hpp>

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
    return {t.TransformPoint(center), t.rotation(), glm::abs(size * t.lossyScale()) * 0.5f};
}

void BoxRenderer::Draw(RenderContext& ctx) {
    const BoxStyle* found = BoxStyle::Find(style);
    BoxStyle look = found ? *found : *BoxStyle::Find("plain");
    if (color.a > 0.0f) look.fill = color;
    BoxPainter::Paint(ctx.list, ctx.view, glm::vec2(0.0f), worldBox(), look, ctx.time);
}

}  // namespace rt
