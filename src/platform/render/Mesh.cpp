/*
 * Builds single-box meshes, merges them, and places their boxes in the world. Boxes, colours and
 * styles grow in step, so one index names the same box in all three.
 */
#include "platform/render/Mesh.hpp"

#include "platform/physics/OrientedBox.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rt {

std::shared_ptr<Mesh> Mesh::Box(const glm::vec3& center, const glm::vec3& size, Color color) {
    auto mesh = std::make_shared<Mesh>();
    // The scale acts first, then the move, so size does not stretch the center.
    mesh->boxes_.push_back(glm::scale(glm::translate(glm::mat4(1.0f), center), size));
    mesh->colors_.push_back(color);
    mesh->styles_.emplace_back();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Combine(const std::vector<Part>& parts) {
    auto mesh = std::make_shared<Mesh>();
    for (const Part& part : parts) {
        if (!part.mesh) continue;
        for (std::size_t i = 0; i < part.mesh->boxes_.size(); ++i) {
            mesh->boxes_.push_back(part.matrix * part.mesh->boxes_[i]);
            const Color& own = part.mesh->colors_[i];
            // A box's own colour wins over the part's; if both have alpha 0 it stays uncoloured
            // for the renderer to fill.
            mesh->colors_.push_back(own.a > 0.0f ? own : part.color);
            const std::string& style = part.mesh->styles_[i];
            mesh->styles_.push_back(style.empty() ? part.style : style);
        }
    }
    return mesh;
}

// Each column's length is the box's size along that axis. A flat box has a zero column, which gets
// a unit axis instead of a division by zero.
OrientedBox Mesh::Placed(std::size_t i, const glm::mat4& toWorld) const {
    const glm::mat4 m = toWorld * boxes_[i];
    glm::vec3 x(m[0]), y(m[1]), z(m[2]);
    glm::vec3 size(glm::length(x), glm::length(y), glm::length(z));
    glm::mat3 axes(size.x > 0 ? x / size.x : glm::vec3(1, 0, 0), size.y > 0 ? y / size.y : glm::vec3(0, 1, 0),
                   size.z > 0 ? z / size.z : glm::vec3(0, 0, 1));
    return {glm::vec3(m[3]), glm::quat_cast(axes), size * 0.5f};
}

// A plain average of box positions, not weighted by size; zero for an empty mesh.
glm::vec3 Mesh::Center() const {
    glm::vec3 sum(0.0f);
    for (const glm::mat4& box : boxes_) sum += glm::vec3(box[3]);
    return boxes_.empty() ? sum : sum / static_cast<float>(boxes_.size());
}

}  // namespace rt
