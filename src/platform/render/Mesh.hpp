#pragma once
// Stage decor geometry: a set of boxes, each a unit cube placed by a matrix, with a colour and a
// box style of its own (alpha 0 / no name: the drawing material's). Merging meshes applies each
// one's matrix and keeps each box's colour and style, the way merged meshes keep their vertex
// colours and their places in a shared texture, so a chunk's decor becomes one mesh in world
// coordinates, drawn as one cached batch, its parts looking as they did.
#include "platform/Color.hpp"

#include <glm/mat4x4.hpp>

#include <memory>
#include <string>
#include <vector>

namespace rt {

struct OrientedBox;

class Mesh {
public:
    static constexpr Color kNoColor{0.0f, 0.0f, 0.0f, 0.0f};

    // A mesh to merge, where it goes, and the colour and style of its boxes that have none.
    struct Part {
        std::shared_ptr<const Mesh> mesh;
        glm::mat4 matrix{1.0f};
        Color color = kNoColor;
        std::string style{};
    };

    // One box in the mesh's own space.
    static std::shared_ptr<Mesh> Box(const glm::vec3& center, const glm::vec3& size, Color color = kNoColor);
    // The meshes with their matrices applied, in order.
    static std::shared_ptr<Mesh> Combine(const std::vector<Part>& parts);

    // Unit cubes (-0.5..0.5) and where each goes.
    const std::vector<glm::mat4>& boxes() const { return boxes_; }
    // Box i's colour, alpha 0 for none.
    const Color& ColorOf(std::size_t i) const { return colors_[i]; }
    // Box i's style name, empty for none.
    const std::string& StyleOf(std::size_t i) const { return styles_[i]; }
    // Box i placed by `toWorld`.
    OrientedBox Placed(std::size_t i, const glm::mat4& toWorld) const;
    glm::vec3 Center() const;

private:
    std::vector<glm::mat4> boxes_;
    std::vector<Color> colors_;  // one per box
    std::vector<std::string> styles_;  // one per box
};

}  // namespace rt
