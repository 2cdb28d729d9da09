/*
 * Hands out the mesh set in code, or else a box built from the authored fields when first asked
 * for.
 */
#include "platform/render/MeshFilter.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/render/Mesh.hpp"

namespace rt {

void MeshFilter::Describe(TypeDescription<MeshFilter>& t) {
    t.Field("center", &MeshFilter::center);
    t.Field("size", &MeshFilter::size);
}

std::shared_ptr<const Mesh> MeshFilter::sharedMesh() const {
    if (mesh_) return mesh_;
    // Unchanged fields return the same pointer, which MeshRenderer compares to keep its cache.
    if (!authored_ || authoredCenter_ != center || authoredSize_ != size) {
        authored_ = Mesh::Box(center, size);
        authoredCenter_ = center;
        authoredSize_ = size;
    }
    return authored_;
}

}  // namespace rt
