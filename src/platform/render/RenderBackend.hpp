#pragma once
// Where frames go: a window, a memory image, or nowhere. One frame is BeginFrame, Draw, an
// optional Capture, then Present.
#include "platform/render/DrawList.hpp"
#include "platform/render/Image.hpp"

#include <glm/vec2.hpp>

namespace rt {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // The target's size in pixels for this frame (a window may have been resized).
    virtual glm::ivec2 BeginFrame() = 0;
    virtual void Draw(const DrawList& list) = 0;
    // What this frame's Draw produced.
    virtual Image Capture() = 0;
    virtual void Present() = 0;
    // False for the backend that draws nothing: frames then skip building draw lists.
    virtual bool draws() const { return true; }
};

}  // namespace rt
