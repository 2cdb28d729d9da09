/*
 * Paints a named icon into the widget's rectangle and shows only the filled part. The icon is laid
 * out over the full rectangle for every fill, so a partial fill uncovers it instead of squeezing
 * it. Straight fills cut with a clip rectangle, radial ones with a sector given to the pen.
 */
#include "platform/ui/widgets/Sprite.hpp"

#include "platform/render/DrawList.hpp"
#include "platform/ui/icons/IconPen.hpp"
#include "platform/ui/icons/IconRegistry.hpp"
#include "platform/ui/widgets/DrawContext.hpp"

#include <glm/ext/scalar_constants.hpp>

#include <algorithm>

namespace rt::ui {

namespace {
constexpr float kPi = glm::pi<float>();
}  // namespace

void Sprite::Describe(TypeDescription<Sprite>& t) {
    t.Base<Widget>()
        .Field("spriteName", &Sprite::spriteName)
        .Field("fillType", &Sprite::fillType)
        .Field("fillAmount", &Sprite::fillAmount)
        .Field("fillOrigin", &Sprite::fillOrigin)
        .Field("fillClockwise", &Sprite::fillClockwise);
}

// Expects an amount already within 0..1. Origin 1 fills from the right or top, other origins from
// the left or bottom: a width of 200 at 0.25 shows 0..50, or 150..200 with origin 1.
Rect Sprite::FillRect(FillType type, float amount, int origin, const Rect& r) {
    Rect visible = r;
    if (type == FillType::Horizontal) {
        if (origin == 1)
            visible.min.x = r.max.x - r.width() * amount;
        else
            visible.max.x = r.min.x + r.width() * amount;
    } else {
        if (origin == 1)
            visible.min.y = r.max.y - r.height() * amount;
        else
            visible.max.y = r.min.y + r.height() * amount;
    }
    return visible;
}

// Angles are in radians, with the smaller one first. Origin 1 at amount 0.25 clockwise starts at 0
// and covers -pi/2..0, the quarter from right to bottom.
Sector Sprite::FillSector(float amount, int origin, bool clockwise, const Rect& r) {
    // Origins 0..3: top, right, bottom, left.
    const float start = kPi * 0.5f - static_cast<float>(origin & 3) * kPi * 0.5f;
    const float sweep = 2.0f * kPi * amount;
    return clockwise ? Sector{r.center(), start - sweep, start} : Sector{r.center(), start, start + sweep};
}

void Sprite::Draw(DrawContext& ctx) {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (spriteName.empty() || amount <= 0.0f) return;
    const Rect rect = localRect();
    if (fillType == FillType::Simple || amount >= 1.0f) {
        IconPen pen(ctx.draw);
        return ctx.icons.Paint(spriteName, pen, rect, color);
    }
    if (fillType == FillType::Radial360) {
        IconPen pen(ctx.draw, FillSector(amount, fillOrigin, fillClockwise, rect));
        return ctx.icons.Paint(spriteName, pen, rect, color);
    }
    // The clip must be popped after painting, or it would also cut what is drawn next.
    ctx.draw.PushClipRect(FillRect(fillType, amount, fillOrigin, rect));
    IconPen pen(ctx.draw);
    ctx.icons.Paint(spriteName, pen, rect, color);
    ctx.draw.PopClipRect();
}

}  // namespace rt::ui
