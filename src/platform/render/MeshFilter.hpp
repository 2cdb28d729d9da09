#pragma once
// Holds an object's mesh. Authored decor gives a box (center and size in the object's space);
// code may set any mesh, such as a chunk's merged one.
#include "platform/scene/Component.hpp"

#include <glm/vec3.hpp>

#include <memory>

namespace rt {

class Mesh;
template <class T>
class TypeDescription;

class MeshFilter : public Component {
public:
    static void Describe(TypeDescription<MeshFilter>& t);

    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    // The mesh set in code, else the authored box.
    std::shared_ptr<const Mesh> sharedMesh() const;
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    std::shared_ptr<const Mesh> mesh_;
    mutable std::shared_ptr<const Mesh> authored_;
    mutable glm::vec3 authoredCenter_{0.0f}, authoredSize_{0.0f};
};

}  // namespace rt
