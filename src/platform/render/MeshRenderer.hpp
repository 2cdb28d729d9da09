#pragma once
// Draws its object's mesh in its material's box style (without one, in the style its object's
// tag names); a box with a colour of its own is filled with it. The tessellation is cached until
// the mesh or the object moves, so a chunk's merged decor costs one copy per frame.
#include "platform/render/CachedGeometry.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Renderer.hpp"

#include <cstdint>
#include <memory>

namespace rt {

struct BoxLooks;
class Mesh;

class MeshRenderer : public Renderer {
public:
    static void Describe(TypeDescription<MeshRenderer>& t);

    std::shared_ptr<Material> material;

    glm::vec3 SortPoint() const override;
    void Draw(RenderContext& ctx) override;
    // The fill its boxes without a colour of their own are drawn in, with these looks.
    Color Fill(const BoxLooks& looks) const;
    // The material, or the style its object's tag names.
    Material Look() const;

private:
    // What the cache was painted from.
    CachedGeometry cache_;
    std::shared_ptr<const Mesh> drawnMesh_;
    std::shared_ptr<const Material> drawnMaterial_;
    Material drawnLook_;
    std::uint64_t drawnVersion_ = 0;
};

}  // namespace rt
