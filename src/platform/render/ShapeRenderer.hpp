#pragma once
// A pickup or marker in the world drawn from a named shape (see ShapePainter): stars, coins,
// items, keys. It lies in its object's x-y plane, so a coin spinning about y narrows and turns
// like a coin. `bob` floats it gently, with a soft glow, as pickups do.
#include "platform/Color.hpp"
#include "platform/render/Renderer.hpp"

#include <string>

namespace rt {

class ShapeRenderer : public Renderer {
public:
    static void Describe(TypeDescription<ShapeRenderer>& t);

    std::string shape = "star";
    Color color{0.0f, 0.0f, 0.0f, 0.0f};  // alpha 0 keeps the shape's own colours
    float size = 0.5f;                    // world units across
    bool bob = false;

    void Draw(RenderContext& ctx) override;
};

}  // namespace rt
