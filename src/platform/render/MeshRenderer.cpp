/*
 * Draws the boxes of the object's MeshFilter through cached geometry. Draw compares the mesh,
 * material, look and transform version with those of the last painting and invalidates the cache
 * on a difference. A box's own colour comes before the look's, and the look's before the style's
 * fill.
 */
#include "platform/render/MeshRenderer.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/render/BoxLooks.hpp"
#include "platform/render/BoxPainter.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

namespace rt {

void MeshRenderer::Describe(TypeDescription<MeshRenderer>& t) {
    t.Base<Renderer>();
    t.Field("material", &MeshRenderer::material);
}

glm::vec3 MeshRenderer::SortPoint() const {
    const auto* filter = GetComponent<MeshFilter>();
    auto mesh = filter ? filter->sharedMesh() : nullptr;
    // With no filter or mesh, the object's own origin is the sort point.
    return transform()->TransformPoint(mesh ? mesh->Center() : glm::vec3(0.0f));
}

// Alpha 0 in the fallback lets the fill of the style named by the tag show.
Material MeshRenderer::Look() const { return material ? *material : Material{tag(), Mesh::kNoColor}; }

Color MeshRenderer::Fill(const BoxLooks& looks) const {
    const Material look = Look();
    return look.color.a > 0.0f ? look.color : looks.StyleFor(look.style).fill;
}

void MeshRenderer::Draw(RenderContext& ctx) {
    const auto* filter = GetComponent<MeshFilter>();
    auto mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh) return;
    const Material look = Look();
    // The look is compared by value as well as the material by pointer, because a material can be
    // edited in place and the tag can change without one.
    if (mesh != drawnMesh_ || material != drawnMaterial_ || look.style != drawnLook_.style ||
        look.color != drawnLook_.color || transform()->version() != drawnVersion_) {
        cache_.Invalidate();
        drawnMesh_ = mesh;
        drawnMaterial_ = material;
        drawnLook_ = look;
        drawnVersion_ = transform()->version();
    }
    BoxStyle style = ctx.boxes.StyleFor(look.style);
    if (look.color.a > 0.0f) style.fill = look.color;
    const glm::mat4& toWorld = transform()->localToWorldMatrix();
    cache_.Draw(ctx.list, ctx.view, [&](DrawList& list, glm::vec2 shift) {
        for (std::size_t i = 0; i < mesh->boxes().size(); ++i) {
            // A box that names a style takes that whole style, including its fill, so the
            // material's colour does not reach it.
            BoxStyle boxStyle = mesh->StyleOf(i).empty() ? style : ctx.boxes.StyleFor(mesh->StyleOf(i));
            if (mesh->ColorOf(i).a > 0.0f) boxStyle.fill = mesh->ColorOf(i);
            BoxPainter::Paint(list, ctx.view, shift, mesh->Placed(i, toWorld), boxStyle, 0.0);
        }
    });
}

}  // namespace rt
