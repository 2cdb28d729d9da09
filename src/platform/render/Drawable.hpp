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

    // Whether Prepare does any work.
    virtual bool prepares() const { return false; }
    // Makes ready before the camera draws what Draw will add for it, reading ctx.list's clip
    // but drawing nothing there: the camera prepares its drawables side by side on worker
    // threads, so this touches nothing but the drawable itself and reads only what no other
    // drawable's Prepare writes.
    virtual void Prepare(const RenderContext& /*ctx*/) {}
};

}  // namespace rt
