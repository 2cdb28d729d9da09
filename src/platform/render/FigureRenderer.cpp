#include "platform/render/FigureRenderer.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/render/FigurePainter.hpp"
#include "platform/render/PoseLibrary.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/Skeleton.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace rt {

void FigureRenderer::Describe(TypeDescription<FigureRenderer>& t) {
    t.Base<Renderer>();
    t.Field("figure", &FigureRenderer::figure);
    t.Field("variant", &FigureRenderer::variant);
    t.Field("height", &FigureRenderer::height);
    t.Field("carry", &FigureRenderer::carry);
    t.Field("clip", &FigureRenderer::clip);
    t.Field("normalizedTime", &FigureRenderer::normalizedTime);
    t.Field("loopSeconds", &FigureRenderer::loopSeconds);
    t.Field("upperClip", &FigureRenderer::upperClip);
    t.Field("upperTime", &FigureRenderer::upperTime);
    t.Field("upperWeight", &FigureRenderer::upperWeight);
}

namespace {
Pose PoseOf(FigureKind kind, const AnimatorPose& p, Prop carry) {
    return PoseLibrary::Evaluate(kind, p.clip ? p.clip->name : std::string("idle0"), p.normalizedTime, carry);
}

// A layer's pose, mid cross-fade when it is fading from one state to the next.
Pose LayerPose(FigureKind kind, const AnimatorLayerPose& layer, Prop carry) {
    Pose now = PoseOf(kind, layer.current, carry);
    if (!layer.fading) return now;
    return Pose::Lerp(PoseOf(kind, *layer.fading, carry), now, layer.current.weight);
}
}  // namespace

Pose FigureRenderer::CurrentPose(double time) const {
    if (const auto* animator = GetComponentInParent<Animator>()) {
        auto base = animator->GetLayerPose(0);
        Pose pose = base ? LayerPose(figure, *base, carry) : PoseLibrary::Evaluate(figure, "idle0", 0.0f, carry);
        if (auto upper = animator->GetLayerPose(1); upper && upper->layerWeight > 0.0f)
            pose = Pose::Overlay(pose, LayerPose(figure, *upper, carry), upper->layerWeight);
        return pose;
    }
    float t = normalizedTime;
    if (loopSeconds > 0.0f) t += static_cast<float>(std::fmod(time / loopSeconds, 1000.0));
    Pose pose = PoseLibrary::Evaluate(figure, clip, t, carry);
    if (!upperClip.empty() && upperWeight > 0.0f)
        pose = Pose::Overlay(pose, PoseLibrary::Evaluate(figure, upperClip, upperTime, carry), upperWeight);
    return pose;
}

void FigureRenderer::Draw(RenderContext& ctx) {
    const FigureLook look = FigureLook::For(figure, variant);
    const Pose pose = CurrentPose(ctx.time);
    const float size = height * look.scale / Skeleton::kStandingHeight;
    const glm::mat4 toWorld = glm::scale(transform()->localToWorldMatrix(), glm::vec3(size));
    FigurePainter(ctx.list, ctx.view, toWorld, look, pose).Paint(Skeleton::From(pose));
}

}  // namespace rt
