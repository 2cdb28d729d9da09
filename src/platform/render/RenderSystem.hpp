#pragma once
// Draws every frame in the engine's render phase: the cameras in depth order (the stage camera,
// then the UI camera on top), each clearing its rectangle and drawing its layers' renderers and
// stage boxes in painter's order, into one draw list for the backend. Screenshots that are due
// are written from that frame.
#include "platform/render/DrawList.hpp"
#include "platform/render/RenderQueue.hpp"
#include "platform/render/ScreenshotRequests.hpp"
#include "platform/render/StageGeometry.hpp"

#include <cstdint>
#include <vector>

namespace rt {

class BoxCollider;
class Camera;
class CameraView;
class Engine;
class RenderBackend;
class Renderer;

class RenderSystem {
public:
    RenderSystem(Engine& engine, RenderBackend& backend);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    ScreenshotRequests& screenshots() { return screenshots_; }
    RenderBackend& backend() { return backend_; }
    const StageGeometry& stage() const { return stage_; }
    // The last frame's draw list.
    const DrawList& frame() const { return list_; }

    // What the render phase runs; public so a tool can draw a frame without stepping the engine.
    void RenderFrame();
    // Finds this frame's cameras, renderers and stage colliders; public for its benchmark.
    void Gather();

private:
    void BuildFrame(glm::vec2 size);
    // True when a camera that clears its rectangle fills the whole target: no bars to paint.
    bool CoveredByAClear(glm::vec2 size) const;
    void DrawCamera(const Camera& camera, glm::vec2 size);
    void Clear(const Camera& camera, const CameraView& view);
    void Vignette(const Rect& targetRect, float strength);

    Engine& engine_;
    RenderBackend& backend_;
    int hook_;
    ScreenshotRequests screenshots_;
    StageGeometry stage_;
    DrawList list_;
    RenderQueue queue_;
    std::vector<Renderer*> renderers_;
    std::vector<BoxCollider*> colliders_;
    std::vector<Camera*> cameras_;
};

}  // namespace rt
