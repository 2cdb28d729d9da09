#pragma once
// The renderer's own small art tables for its tests: box looks with a plain fallback in a dark
// outline, a "Slab" style for colliders tagged so, and "open" clips that swing a box aside.
#include "platform/render/BoxLooks.hpp"

#include <memory>

namespace render_test {

constexpr rt::Color kInk{24 / 255.0f, 22 / 255.0f, 30 / 255.0f, 1.0f};

inline std::shared_ptr<const rt::BoxLooks> BoxLooks() {
    auto looks = std::make_shared<rt::BoxLooks>();
    rt::BoxLooks::Style plain;
    plain.name = "plain";
    plain.fill = {0.6f, 0.6f, 0.6f, 1.0f};
    plain.outline = kInk;
    rt::BoxLooks::Style slab = plain;
    slab.name = "Slab";
    slab.pattern = rt::BoxPattern::Slab;
    looks->styles = {plain, slab};
    looks->fallback = "plain";
    looks->clipMotions = {{"open", rt::BoxMotion::SwingAside}};
    return looks;
}

}  // namespace render_test
