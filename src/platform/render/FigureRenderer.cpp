#include "platform/render/FigureRenderer.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/render/FigurePainter.hpp"
#include "platform/render/PoseLibrary.hpp"
#include "platform/render/PoseSource.hpp"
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

Pose FigureRenderer::CurrentPose(double time) const {
    ClipPlay base{clip, normalizedTime, 1.0f};
    ClipPlay upper{upperClip, upperTime, upperWeight};
    if (const auto* source = GetComponentInParent<PoseSource>()) {
        base = source->Playing(0).value_or(ClipPlay{"idle0", 0.0f, 1.0f});
        upper = source->Playing(1).value_or(ClipPlay{});
    } else if (loopSeconds > 0.0f) {
        base.normalizedTime += static_cast<float>(std::fmod(time / loopSeconds, 1000.0));
    }
    Pose pose = PoseLibrary::Evaluate(figure, base.clip, base.normalizedTime, carry);
    if (!upper.clip.empty() && upper.weight > 0.0f)
        pose = Pose::Overlay(pose, PoseLibrary::Evaluate(figure, upper.clip, upper.normalizedTime, carry), upper.weight);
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
