#pragma once
// Anything a camera draws in painter's order: renderer components and the stage's cached
// geometry. Lower sortingOrder first; within one order, further from the camera first.
#include "platform/render/RenderContext.hpp"

#include <glm/vec3.hpp>

namespace rt {

class Drawable {
public:
    virtual ~Drawable() = default;
    virtual int SortOrder() const { return 0; }
    // The world point whose distance from the camera places it in the order.
    virtual glm::vec3 SortPoint() const = 0;
    virtual void Draw(RenderContext& ctx) = 0;
};

}  // namespace rt
