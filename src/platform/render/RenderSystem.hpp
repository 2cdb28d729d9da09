#pragma once
// Draws every frame in the engine's render phase: the cameras in depth order (the stage camera,
// then the UI camera on top), each clearing its rectangle and drawing its layers' renderers and
// stage boxes in painter's order, into one draw list for the backend. Screenshots that are due
// are written from that frame.
//
// Nothing walks the scene to find what to draw: renderers and cameras enlist here while they are
// enabled on active objects (those enabled before the system was made are taken in when it is),
// and the stage boxes come from the physics scene's colliders. All three keep hierarchy order,
// so ties in painter's order and in camera depth fall as a walk of the scene would have them.
// One render system per engine.
//
// It knows no art of its own: the game hands it the box looks and the figures before the first
// frame (cached drawings keep the looks they were painted in). Until then boxes are plain white
// and figures are not drawn.
#include "platform/render/BoxLooks.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/FigureArt.hpp"
#include "platform/render/RenderQueue.hpp"
#include "platform/render/ScreenshotRequests.hpp"
#include "platform/render/StageGeometry.hpp"
#include "platform/scene/HierarchyList.hpp"

#include <cstdint>
#include <memory>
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

    // The engine's render system, or null while it has none.
    static RenderSystem* Find(const Engine& engine);

    void Enlist(Renderer& renderer) { drawables_.Add(renderer); }
    void Delist(Renderer& renderer) { drawables_.Remove(renderer); }
    void Enlist(Camera& camera) { cameraList_.Add(camera); }
    void Delist(Camera& camera) { cameraList_.Remove(camera); }

    // Null for none. The stage's boxes are made again in the new styles.
    void SetBoxLooks(std::shared_ptr<const BoxLooks> looks);
    const BoxLooks& boxLooks() const { return *boxes_; }
    FigureArt& figures() { return figures_; }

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
    // Takes in what was enabled before the system was made.
    void Adopt();
    void BuildFrame(glm::vec2 size);
    // True when a camera that clears its rectangle fills the whole target: no bars to paint.
    bool CoveredByAClear(glm::vec2 size) const;
    void DrawCamera(const Camera& camera, glm::vec2 size);
    // Lets the queued drawables make ready what they will draw, side by side on the worker pool
    // (figures paint their poses); the drawing after it keeps painter's order.
    void Prepare(const RenderContext& ctx);
    // Makes the copies of the camera's cached drawings side by side on the worker pool, before
    // another camera can paint those drawings again.
    void CopyAppended();
    void Clear(const Camera& camera, const CameraView& view);
    void Vignette(const Rect& targetRect, float strength);

    Engine& engine_;
    RenderBackend& backend_;
    int hook_;
    ScreenshotRequests screenshots_;
    std::shared_ptr<const BoxLooks> boxes_;  // never null
    FigureArt figures_;
    StageGeometry stage_;
    DrawList list_;
    RenderQueue queue_;
    HierarchyList<Renderer> drawables_;
    HierarchyList<Camera> cameraList_;
    // This frame's, so what a drawing step enables or disables waits for the next frame.
    std::vector<Renderer*> renderers_;
    std::vector<BoxCollider*> colliders_;
    std::vector<Camera*> cameras_;
    std::vector<Drawable*> preparing_;
};

}  // namespace rt
