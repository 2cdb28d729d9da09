/*
 * Turns the label's text into placed glyphs and draws them. Layout compares the current inputs
 * with those of the last build and lays the text out again only when they differ; Draw then reads
 * the stored block, so Layout has to run first. Colours are not among the inputs, because Draw
 * applies them afresh.
 */
#include "platform/ui/widgets/Label.hpp"

#include "platform/render/DrawList.hpp"
#include "platform/ui/text/FontLibrary.hpp"
#include "platform/ui/text/Utf8.hpp"
#include "platform/ui/widgets/DrawContext.hpp"

#include <algorithm>
#include <cmath>

namespace rt::ui {

namespace {
constexpr int kSmallestShrunkPixels = 6;
constexpr int kLargestPixels = 400;
}  // namespace

void Label::Describe(TypeDescription<Label>& t) {
    t.Base<Widget>()
        .Field("text", &Label::text)
        .Field("fontSize", &Label::fontSize)
        .Field("alignment", &Label::alignment)
        .Field("overflow", &Label::overflow)
        .Field("outlineWidth", &Label::outlineWidth)
        .Field("outlineColor", &Label::outlineColor)
        .Field("lineSpacing", &Label::lineSpacing);
}

TextBlock Label::Build(FontFace& face, GlyphAtlas& atlas, const std::u32string& codepoints, int pixelSize,
                       float windowScale) const {
    TextStyle style;
    style.pixelSize = pixelSize;
    // Glyphs are measured in pixels and placed in UI units: font size 24 at scale 1.5 renders at
    // 36 pixels, and 36 / 1.5 is 24 units again. The scale must not be zero.
    style.unitsPerPixel = 1.0f / windowScale;
    style.outline = OutlinePixels(windowScale);
    style.alignment = alignment;
    style.boxWidth = overflow == Overflow::Resize ? 0.0f : static_cast<float>(width);
    style.wrap = overflow != Overflow::Resize;
    style.lineSpacing = lineSpacing;
    return TextLayout::Build(face, atlas, codepoints, style);
}

void Label::Layout(DrawContext& ctx) {
    Widget::Layout(ctx);
    FontFace* face = ctx.fonts.Default();
    // Never below 1 pixel, even for a zero font size, and capped at kLargestPixels.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(static_cast<float>(fontSize) * ctx.windowScale)), 1,
                                     kLargestPixels);
    const Inputs inputs{text,  face,          pixelSize, static_cast<int>(std::lround(outlineWidth * ctx.windowScale)),
                        alignment, overflow, width,     height,
                        lineSpacing, ctx.windowScale};
    if (inputs == built_) return;
    // Stored before the face check, so a label without a font clears its block once and then waits
    // for an input to change.
    built_ = inputs;
    block_ = {};
    if (!face) return;
    const std::u32string codepoints = DecodeUtf8(text);
    block_ = Build(*face, ctx.atlas, codepoints, pixelSize, ctx.windowScale);
    if (overflow == Overflow::Shrink) {
        // Each smaller size is wrapped anew, since line breaks move with the size. From 24 it
        // tries 23, 22 and so on until the height fits; at 6 it stops and keeps that block even if
        // it is still too tall.
        for (int size = pixelSize - 1; size >= kSmallestShrunkPixels && block_.size.y > static_cast<float>(height);
             --size)
            block_ = Build(*face, ctx.atlas, codepoints, size, ctx.windowScale);
    }
    if (overflow == Overflow::Resize) {
        width = static_cast<int>(std::ceil(block_.size.x));
        height = static_cast<int>(std::ceil(block_.size.y));
        // The fitted size goes into the stored inputs too; otherwise the next Layout would see a
        // changed rectangle and build again.
        built_.width = width;
        built_.height = height;
    }
}

int Label::OutlinePixels(float windowScale) const {
    return outlineWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(outlineWidth * windowScale))) : 0;
}

glm::vec2 Label::blockOrigin() const {
    const Rect r = localRect();
    const float row = PivotFraction(pivot).y;  // 1 top, 0.5 middle, 0 bottom
    // For a rectangle from y = -50 to 50 and a block 40 high, the top edge lies at 50 for a top
    // pivot, 20 for the middle and -10 for the bottom.
    const float top = row >= 1.0f  ? r.max.y
                      : row <= 0.0f ? r.min.y + block_.size.y
                                    : r.center().y + block_.size.y * 0.5f;
    return {r.min.x, top};
}

void Label::Draw(DrawContext& ctx) {
    const glm::vec2 origin = blockOrigin();
    for (const PlacedGlyph& g : block_.glyphs) {
        // Local y grows upward and texture rows downward: the glyph's top row goes to the top.
        const Rect uv{{g.glyph->uv.min.x, g.glyph->uv.max.y}, {g.glyph->uv.max.x, g.glyph->uv.min.y}};
        ctx.draw.DrawTexture(*g.glyph->page, {g.rect.min + origin, g.rect.max + origin}, uv,
                             g.outline ? outlineColor : color);
    }
}

}  // namespace rt::ui
