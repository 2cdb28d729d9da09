/*
 * Runs a frame from the engine's render hook: gather what is enlisted, build one draw list camera
 * by camera, pass it to the backend, serve screenshots, present. Within a camera, drawables are
 * queued and sorted, prepared (in parallel when there are enough), drawn in order on the calling
 * thread, and then the deferred copies are filled in. A list of engine and system pairs lets Find
 * reach the system from its engine. The gathered vectors and the queue are members that are
 * refilled rather than made anew.
 */
#include "platform/render/RenderSystem.hpp"

#include "platform/Log.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/PhysicsScene.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/CameraView.hpp"
#include "platform/render/RenderBackend.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/WorkerPool.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Engine.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace rt {

namespace {
// Fewer drawables to prepare than this are prepared on the calling thread.
constexpr std::size_t kPreparedAlone = 4;

// Scales brightness with each channel capped at 1; alpha is left alone.
Color Tone(Color c, float k) { return {std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), c.a}; }

// Created on first use, so it is ready however early an engine asks for its system.
std::vector<std::pair<const Engine*, RenderSystem*>>& Systems() {
    static std::vector<std::pair<const Engine*, RenderSystem*>> systems;
    return systems;
}
}  // namespace

RenderSystem* RenderSystem::Find(const Engine& engine) {
    for (const auto& [owner, system] : Systems())
        if (owner == &engine) return system;
    return nullptr;
}

RenderSystem::RenderSystem(Engine& engine, RenderBackend& backend)
    : engine_(engine), backend_(backend), hook_(0), boxes_(std::make_shared<const BoxLooks>()), drawables_(engine),
      cameraList_(engine) {
    // Checked before anything is registered: a throwing constructor gets no destructor call, so an
    // entry or hook added earlier would be left behind.
    if (Find(engine)) throw std::logic_error("RenderSystem: the engine already has one");
    Systems().emplace_back(&engine_, this);
    hook_ = engine.AddHook(FramePhase::Render, [this] { RenderFrame(); });
    Adopt();
}

RenderSystem::~RenderSystem() {
    std::erase(Systems(), std::pair<const Engine*, RenderSystem*>(&engine_, this));
    // The hook holds a bare pointer to this object, so it must not outlive it.
    engine_.RemoveHook(hook_);
    for (const ScreenshotRequest& r : screenshots_.pending())
        spdlog::warn("Screenshot {} not taken: the run ended before its frame", r.file.string());
}

void RenderSystem::SetBoxLooks(std::shared_ptr<const BoxLooks> looks) {
    // The stage's boxes were made with the old looks, so they are dropped before the looks are
    // replaced.
    stage_.Clear();
    boxes_ = looks ? std::move(looks) : std::make_shared<const BoxLooks>();
}

void RenderSystem::RenderFrame() {
    glm::ivec2 size = backend_.BeginFrame();
    // Published before the frame is built, so code that reads Screen while drawing sees this
    // frame's size.
    Screen::SetSize(size.x, size.y);
    if (backend_.draws()) {
        BuildFrame(glm::vec2(size));
        backend_.Draw(list_);
        // Capture reads what Draw just produced, so this belongs between Draw and Present. It is
        // passed as a callable so that TakeDue decides whether a capture is made.
        screenshots_.TakeDue(engine_.clock().frameCount(), engine_.quitting(), [this] { return backend_.Capture(); });
    }
    backend_.Present();
}

void RenderSystem::BuildFrame(glm::vec2 size) {
    list_.Reset(size);
    // From here cached drawings only reserve their place in the list; CopyAppended fills them in
    // at the end of each camera.
    list_.DeferAppends(true);
    Gather();
    if (!CoveredByAClear(size)) list_.FillRect({{0, 0}, size}, {0, 0, 0, 1});  // the bars around letterboxed cameras
    stage_.Collect(colliders_, *boxes_);
    for (const Camera* camera : cameras_) DrawCamera(*camera, size);
}

void RenderSystem::Adopt() {
    const auto takeIn = [this](GameObject& go) {
        for (const auto& c : go.components()) {
            if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->isActiveAndEnabled()) Enlist(*r);
            else if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->isActiveAndEnabled()) Enlist(*cam);
        }
        return true;
    };
    engine_.activeScene().Visit(takeIn, false);
    engine_.persistentScene().Visit(takeIn, false);
}

void RenderSystem::Gather() {
    // Copies, not references: an object enabled or disabled while drawing changes the enlisted
    // lists but not the ones being walked.
    renderers_ = drawables_.items();
    cameras_ = cameraList_.items();
    if (PhysicsScene* physics = PhysicsScene::Find(engine_))
        colliders_ = physics->colliders();
    else
        colliders_.clear();
    // Stable, so cameras of equal depth keep the order they were enlisted in; lower depths are
    // drawn first and end up underneath.
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

bool RenderSystem::CoveredByAClear(glm::vec2 size) const {
    for (const Camera* camera : cameras_) {
        // A camera that clears only depth, or nothing, paints no background, so even at full size
        // it can't stand in for the black fill.
        if (camera->clearFlags != CameraClearFlags::SolidColor && camera->clearFlags != CameraClearFlags::Skybox) continue;
        if (CameraView(*camera, size).targetRect() == Rect{{0, 0}, glm::round(size)}) return true;
    }
    return false;
}

void RenderSystem::DrawCamera(const Camera& camera, glm::vec2 size) {
    CameraView view(camera, size);
    // Left before the clip is pushed, so each push below still meets its pop.
    if (view.targetRect().empty()) return;
    list_.PushClipRect(view.targetRect());
    Clear(camera, view);
    queue_.Clear();
    stage_.Enqueue(camera.cullingMask, view, queue_);
    for (Renderer* r : renderers_) {
        // The mask has one bit per layer: layer 5 is tested with 1 << 5, or 32.
        if (!(camera.cullingMask & (1 << r->gameObject()->layer()))) continue;
        float depth = view.Depth(r->SortPoint());
        // Judged by the sort point alone, so a large renderer across a clip plane is kept or
        // dropped whole.
        if (depth < view.nearClip() || depth > view.farClip()) continue;
        queue_.Add(*r, depth, RenderQueue::Tier::Renderer);
    }
    queue_.Sort();
    const FrameClock& clock = engine_.clock();
    RenderContext ctx{list_, view, clock.frameTime(), clock.unscaledTime(), *boxes_, figures_};
    Prepare(ctx);
    for (const RenderQueue::Item& item : queue_.items()) item.drawable->Draw(ctx);
    // Must run while this camera's cached drawings still hold what was drawn; the next camera's
    // Prepare may repaint them.
    CopyAppended();
    if (camera.vignette > 0.0f) Vignette(view.targetRect(), camera.vignette);
    list_.PopClipRect();
}

void RenderSystem::Prepare(const RenderContext& ctx) {
    preparing_.clear();
    for (const RenderQueue::Item& item : queue_.items())
        if (item.drawable->prepares()) preparing_.push_back(item.drawable);
    // Three drawables are prepared right here; from four on the pool shares them out. Each index
    // is a different drawable, and the context is shared and read-only, so Prepare must not change
    // anything another drawable uses.
    if (preparing_.size() < kPreparedAlone) {
        for (Drawable* d : preparing_) d->Prepare(ctx);
        return;
    }
    WorkerPool& pool = WorkerPool::Shared();
    pool.Run(static_cast<int>(preparing_.size()), [&](int i) { preparing_[static_cast<std::size_t>(i)]->Prepare(ctx); },
             pool.threads());
}

void RenderSystem::CopyAppended() {
    const std::size_t waiting = list_.appendsWaiting();
    if (waiting < kPreparedAlone) {
        for (std::size_t i = 0; i < waiting; ++i) list_.CopyAppended(i);
    } else {
        WorkerPool& pool = WorkerPool::Shared();
        pool.Run(static_cast<int>(waiting), [&](int i) { list_.CopyAppended(static_cast<std::size_t>(i)); }, pool.threads());
    }
    list_.AppendsCopied();
}

void RenderSystem::Vignette(const Rect& r, float strength) {
    // Full strength darkens the edges to 60 percent black, and more than 1 adds nothing. The bands
    // reach 30 percent of the height and 18 percent of the width inward, and overlap in the
    // corners, which come out darker.
    const Color dark{0, 0, 0, std::min(strength, 1.0f) * 0.6f}, clear{0, 0, 0, 0};
    const float h = r.height() * 0.3f, w = r.width() * 0.18f;
    list_.FillRectGradient({r.min, {r.max.x, r.min.y + h}}, dark, dark, clear, clear);
    list_.FillRectGradient({{r.min.x, r.max.y - h}, r.max}, clear, clear, dark, dark);
    list_.FillRectGradient({r.min, {r.min.x + w, r.max.y}}, dark, clear, clear, dark);
    list_.FillRectGradient({{r.max.x - w, r.min.y}, r.max}, clear, dark, dark, clear);
}

void RenderSystem::Clear(const Camera& camera, const CameraView& view) {
    const Color& bg = camera.backgroundColor;
    switch (camera.clearFlags) {
        case CameraClearFlags::SolidColor: list_.FillRect(view.targetRect(), {bg.r, bg.g, bg.b, 1}); break;
        case CameraClearFlags::Skybox: {
            // The sky is shaded from the one background colour: a channel of 0.8 runs from 1 (1.2
            // capped) at the top to 0.44 at the bottom.
            Color top = Tone(bg, 1.5f), bottom = Tone(bg, 0.55f);
            top.a = bottom.a = 1;
            list_.FillRectGradient(view.targetRect(), top, top, bottom, bottom);
            break;
        }
        // Whatever earlier cameras drew stays visible, which lets one camera be laid over another.
        case CameraClearFlags::Depth:
        case CameraClearFlags::Nothing: break;
    }
}

}  // namespace rt
