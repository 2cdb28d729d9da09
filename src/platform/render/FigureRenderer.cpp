/*
 * Works out a figure's pose from its animator or its own clip fields, and paints it into cached
 * geometry. Prepare and Draw both run Through: a null list only fills the cache, a real one also
 * receives the drawing. Place finds the look, pose and matrix, and drops the cache when they
 * differ from what was last painted. A Draw that follows a successful Prepare reuses its placing
 * instead of evaluating the pose again.
 */
#include "platform/render/FigureRenderer.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/render/FigurePainter.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/Skeleton.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <utility>

namespace rt {

void FigureRenderer::Describe(TypeDescription<FigureRenderer>& t) {
    t.Base<Renderer>();
    t.Field("figure", &FigureRenderer::figure);
    t.Field("variant", &FigureRenderer::variant);
    t.Field("height", &FigureRenderer::height);
    t.Field("carry", &FigureRenderer::carry);
    t.Field("props", &FigureRenderer::props);
    t.Field("clip", &FigureRenderer::clip);
    t.Field("normalizedTime", &FigureRenderer::normalizedTime);
    t.Field("loopSeconds", &FigureRenderer::loopSeconds);
    t.Field("upperClip", &FigureRenderer::upperClip);
    t.Field("upperTime", &FigureRenderer::upperTime);
    t.Field("upperWeight", &FigureRenderer::upperWeight);
}

namespace {
Pose PoseOf(const FigurePoses& poses, const AnimatorPose& p, Prop carry) {
    return poses.Evaluate(p.clip ? std::string_view(p.clip->name) : std::string_view(), p.normalizedTime, carry);
}

// A layer's pose, mid cross-fade when it is fading from one state to the next.
Pose LayerPose(const FigurePoses& poses, const AnimatorLayerPose& layer, Prop carry) {
    Pose now = PoseOf(poses, layer.current, carry);
    if (!layer.fading) return now;
    // The outgoing state is the start of the blend and the current one its end, so the current
    // state's weight is the blend factor.
    return Pose::Lerp(PoseOf(poses, *layer.fading, carry), now, layer.current.weight);
}
}  // namespace

Pose FigureRenderer::CurrentPose(const FigurePoses& poses, double time) const {
    if (const auto* animator = GetComponentInParent<Animator>()) {
        auto base = animator->GetLayerPose(0);
        Pose pose = base ? LayerPose(poses, *base, carry) : poses.Evaluate({}, 0.0f, carry);
        // At weight zero the upper layer is not evaluated at all.
        if (auto upper = animator->GetLayerPose(1); upper && upper->layerWeight > 0.0f)
            pose = Pose::Overlay(pose, LayerPose(poses, *upper, carry), upper->layerWeight);
        return pose;
    }
    float t = normalizedTime;
    // Time 5 with loopSeconds 2 adds 2.5 passes. Wrapping at 1000 whole passes leaves the fraction
    // alone and keeps the float small enough to hold it precisely.
    if (loopSeconds > 0.0f) t += static_cast<float>(std::fmod(time / loopSeconds, 1000.0));
    Pose pose = poses.Evaluate(clip, t, carry);
    if (!upperClip.empty() && upperWeight > 0.0f)
        pose = Pose::Overlay(pose, poses.Evaluate(upperClip, upperTime, carry), upperWeight);
    return pose;
}

void FigureRenderer::Prepare(const RenderContext& ctx) { Through(ctx, nullptr); }

void FigureRenderer::Draw(RenderContext& ctx) { Through(ctx, &ctx.list); }

bool FigureRenderer::Place(const RenderContext& ctx) {
    const FigureArt::Figure* art = ctx.figures.Find(figure);
    if (!art) return false;
    const FigureLook& look = art->looks->ForVariant(variant);
    Pose pose = CurrentPose(*art->poses, ctx.time);
    // Cleared before the comparison below, so a prop that is not drawn cannot cause a repaint.
    if (!props) pose.prop = Prop::None;
    const float size = height * look.scale / Skeleton::kStandingHeight;
    toWorld_ = glm::scale(transform()->localToWorldMatrix(), glm::vec3(size));
    // The 3x3 part leaves out the position, so walking alone does not invalidate. The look is
    // compared by address, not by content.
    Painted now{std::move(pose), &look, glm::mat3(toWorld_)};
    if (!(now == painted_)) {
        geometry_.Invalidate();
        painted_ = std::move(now);
    }
    return true;
}

void FigureRenderer::Through(const RenderContext& ctx, DrawList* list) {
    // Drawing follows the frame's preparing, whose pose still holds: it is not found again.
    const bool placed = list && prepared_;
    // Cleared before anything can return, so one Prepare serves one Draw at most; a Draw without
    // it places the figure itself.
    prepared_ = false;
    if (!placed && !Place(ctx)) return;
    prepared_ = !list;
    const auto paint = [&](DrawList& cache, glm::vec2 shift) {
        // glm takes columns, so the last three numbers move the painting by minus the shift.
        cache.PushTransform(glm::mat3(1, 0, 0, 0, 1, 0, -shift.x, -shift.y, 1));
        FigurePainter(cache, ctx.view, toWorld_, *painted_.look, painted_.pose).Paint(Skeleton::From(painted_.pose));
        cache.PopTransform();
    };
    const glm::vec3 feet(toWorld_[3]);
    if (list) geometry_.Draw(*list, ctx.view, paint, feet, CachedGeometry::Reach::NearTheView);
    else geometry_.Prepare(ctx.list.clipRect(), ctx.view, paint, feet, CachedGeometry::Reach::NearTheView);
}

}  // namespace rt
