#pragma once
// How the renderer draws boxes, a data asset the game hands it: named styles (a stage collider
// whose tag names one is drawn in it; BoxRenderers and materials name theirs), the style of a
// name not listed, and what the clips of a prop's clip player do to its box, by clip stem.
//   { "asset": "BoxLooks", "fallback": "grey",
//     "styles": [ { "name": "grey", "fill": "#9696A0", "pattern": "Plain" } ],
//     "clipMotions": [ { "clip": "swing", "motion": "SwingAside" },
//                      { "clip": "swing", "style": "crate", "motion": "Break" } ] }
#include "platform/render/BoxStyle.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace rt {

class ReadContext;

enum class BoxMotion {
    SwingAside,  // over the clip, toward the box's left edge, and it stays so
    Shake,       // side to side, dying away
    Break,       // over the clip, falls apart into a low heap on its bottom, and it stays so
};

struct BoxLooks {
    struct Style : BoxStyle {
        std::string name;
        static void Describe(TypeDescription<Style>& t);
    };
    struct ClipMotion {
        std::string clip;  // a clip stem: "swing" for "swing01"
        BoxMotion motion = BoxMotion::Shake;
        std::string style;  // only boxes drawn in this style; empty: any box
        static void Describe(TypeDescription<ClipMotion>& t);
    };

    std::vector<Style> styles;
    std::string fallback;  // empty: a plain white box
    std::vector<ClipMotion> clipMotions;

    // Null when `name` is not listed.
    const BoxStyle* Find(std::string_view name) const;
    // The listed style, or the fallback.
    const BoxStyle& StyleFor(std::string_view name) const;
    // What clips of that stem do to a box of that style: an entry naming the style first, then
    // one for any style; null when they leave the box alone.
    const BoxMotion* MotionFor(std::string_view clipStem, std::string_view style = {}) const;

    static void Describe(TypeDescription<BoxLooks>& t);
    // The fallback is one of the styles.
    void Validate(ReadContext& ctx) const;
};

}  // namespace rt
