#include "platform/ui/widgets/Sprite.hpp"

#include "platform/ui/draw/MeshBuilder.hpp"
#include "platform/ui/icons/IconRegistry.hpp"
#include "platform/ui/widgets/DrawContext.hpp"

#include <glm/ext/scalar_constants.hpp>

#include <algorithm>
#include <cmath>

namespace rt::ui {

namespace {

constexpr float kPi = glm::pi<float>();

glm::vec2 Direction(float angle) { return {std::cos(angle), std::sin(angle)}; }

// The points swept counter-clockwise from angle `from` to `to` (at most half a turn) around `c`.
ConvexRegion Wedge(glm::vec2 c, float from, float to) {
    const glm::vec2 a = Direction(from), b = Direction(to);
    const glm::vec2 na{a.y, -a.x}, nb{-b.y, b.x};
    return {HalfPlane{na, glm::dot(na, c)}, HalfPlane{nb, glm::dot(nb, c)}};
}

std::vector<ConvexRegion> RadialMask(float amount, int origin, bool clockwise, const Rect& rect) {
    // Origins 0..3: top, right, bottom, left.
    const float start = kPi * 0.5f - static_cast<float>(origin & 3) * kPi * 0.5f;
    const float sweep = 2.0f * kPi * amount * (clockwise ? -1.0f : 1.0f);
    std::vector<ConvexRegion> regions;
    const int pieces = static_cast<int>(std::ceil(std::abs(sweep) / (kPi * 0.5f)));
    for (int i = 0; i < pieces; ++i) {
        const float a0 = start + sweep * static_cast<float>(i) / static_cast<float>(pieces);
        const float a1 = start + sweep * static_cast<float>(i + 1) / static_cast<float>(pieces);
        regions.push_back(Wedge(rect.center(), std::min(a0, a1), std::max(a0, a1)));
    }
    return regions;
}

}  // namespace

void Sprite::Describe(TypeDescription<Sprite>& t) {
    t.Base<Widget>()
        .Field("spriteName", &Sprite::spriteName)
        .Field("fillType", &Sprite::fillType)
        .Field("fillAmount", &Sprite::fillAmount)
        .Field("fillOrigin", &Sprite::fillOrigin)
        .Field("fillClockwise", &Sprite::fillClockwise);
}

std::optional<std::vector<ConvexRegion>> Sprite::FillMask(FillType type, float amount, int origin, bool clockwise,
                                                          const Rect& r) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (type == FillType::Simple || amount >= 1.0f) return std::nullopt;
    if (amount <= 0.0f) return std::vector<ConvexRegion>{};
    switch (type) {
        case FillType::Horizontal: {
            const float x = origin == 1 ? r.xMax - r.width() * amount : r.xMin + r.width() * amount;
            const HalfPlane keep = origin == 1 ? HalfPlane{{-1.0f, 0.0f}, -x} : HalfPlane{{1.0f, 0.0f}, x};
            return std::vector<ConvexRegion>{{keep}};
        }
        case FillType::Vertical: {
            const float y = origin == 1 ? r.yMax - r.height() * amount : r.yMin + r.height() * amount;
            const HalfPlane keep = origin == 1 ? HalfPlane{{0.0f, -1.0f}, -y} : HalfPlane{{0.0f, 1.0f}, y};
            return std::vector<ConvexRegion>{{keep}};
        }
        default: return RadialMask(amount, origin, clockwise, r);
    }
}

void Sprite::Draw(DrawContext& ctx) {
    if (spriteName.empty()) return;
    const Rect rect = localRect();
    ctx.mesh.SetMask(FillMask(fillType, fillAmount, fillOrigin, fillClockwise, rect));
    ctx.icons.Paint(spriteName, ctx.mesh, rect, color);
    ctx.mesh.SetMask(std::nullopt);
}

}  // namespace rt::ui
