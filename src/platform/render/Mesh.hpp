#pragma once
// Stage decor geometry: a set of boxes, each a unit cube placed by a matrix. Merging meshes
// applies each one's matrix, so a chunk's decor becomes one mesh in world coordinates and is
// drawn as one cached batch.
#include <glm/mat4x4.hpp>

#include <memory>
#include <utility>
#include <vector>

namespace rt {

struct OrientedBox;

class Mesh {
public:
    // One box in the mesh's own space.
    static std::shared_ptr<Mesh> Box(const glm::vec3& center, const glm::vec3& size);
    // The meshes with their matrices applied, in order.
    static std::shared_ptr<Mesh> Combine(const std::vector<std::pair<std::shared_ptr<const Mesh>, glm::mat4>>& parts);

    // Unit cubes (-0.5..0.5) and where each goes.
    const std::vector<glm::mat4>& boxes() const { return boxes_; }
    // Box i placed by `toWorld`.
    OrientedBox Placed(std::size_t i, const glm::mat4& toWorld) const;
    glm::vec3 Center() const;

private:
    std::vector<glm::mat4> boxes_;
};

}  // namespace rt
