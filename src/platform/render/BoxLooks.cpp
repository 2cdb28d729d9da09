/*
 * Answers the renderer's lookups in the box looks asset by scanning its lists in order, so of two
 * styles with one name the first wins. StyleFor tries the name, then the fallback, then a built-in
 * default, and so has a style to return for any name.
 */
#include "platform/render/BoxLooks.hpp"

#include "platform/content/ReadContext.hpp"
#include "platform/content/TypeDescription.hpp"

namespace rt {

void BoxLooks::Style::Describe(TypeDescription<Style>& t) {
    t.Field("name", &Style::name);
    t.Base<BoxStyle>();
}

void BoxLooks::ClipMotion::Describe(TypeDescription<ClipMotion>& t) {
    t.Field("clip", &ClipMotion::clip).Field("motion", &ClipMotion::motion).Field("style", &ClipMotion::style);
}

void BoxLooks::Describe(TypeDescription<BoxLooks>& t) {
    t.Field("styles", &BoxLooks::styles).Field("fallback", &BoxLooks::fallback).Field("clipMotions", &BoxLooks::clipMotions);
}

const BoxStyle* BoxLooks::Find(std::string_view name) const {
    for (const Style& style : styles)
        if (style.name == name) return &style;
    return nullptr;
}

const BoxStyle& BoxLooks::StyleFor(std::string_view name) const {
    static const BoxStyle kWhite{};
    if (const BoxStyle* style = Find(name)) return *style;
    const BoxStyle* fallen = Find(fallback);
    return fallen ? *fallen : kWhite;
}

const BoxMotion* BoxLooks::MotionFor(std::string_view clipStem, std::string_view style) const {
    const BoxMotion* anyStyle = nullptr;
    for (const ClipMotion& entry : clipMotions) {
        if (entry.clip != clipStem) continue;
        if (!style.empty() && entry.style == style) return &entry.motion;
        // Kept while the scan goes on, since a later entry may name the style: with swing for any
        // box listed before swing for crate, a crate still gets the second.
        if (entry.style.empty() && !anyStyle) anyStyle = &entry.motion;
    }
    return anyStyle;
}

void BoxLooks::Validate(ReadContext& ctx) const {
    if (fallback.empty() || Find(fallback)) return;
    ReadContext::Step step(ctx, "fallback");
    ctx.Fail("expected the name of one of the styles, got '" + fallback + "'");
}

}  // namespace rt
