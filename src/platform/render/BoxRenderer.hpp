#pragma once
// A box drawn in a named style without needing a collider: decor, doors, windows, water and
// electric areas. With fitCollider it takes the box of its object's BoxCollider (an area
// collider, say) and the stage's own drawing of that collider gives way. A prop with a clip
// player shows its clips as the box looks' clip motions say (swung aside, shaken).
#include "platform/Color.hpp"
#include "platform/physics/OrientedBox.hpp"
#include "platform/render/Renderer.hpp"

#include <glm/vec3.hpp>

#include <string>

namespace rt {

class BoxRenderer : public Renderer {
public:
    static void Describe(TypeDescription<BoxRenderer>& t);

    std::string style;  // not one of the box looks' styles: their fallback
    Color color{0.0f, 0.0f, 0.0f, 0.0f};  // alpha 0 keeps the style's fill
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    bool fitCollider = false;

    OrientedBox worldBox() const;
    glm::vec3 SortPoint() const override { return worldBox().center; }
    void Draw(RenderContext& ctx) override;
};

}  // namespace rt
