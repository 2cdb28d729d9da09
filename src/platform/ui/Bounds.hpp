#pragma once
// The smallest rectangle around points, grown one point or rectangle at a time.
#include "platform/render/Rect.hpp"

#include <glm/common.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <optional>

namespace rt::ui {

class Bounds {
public:
    void Add(glm::vec2 p) { box_ = box_ ? Rect{glm::min(box_->min, p), glm::max(box_->max, p)} : Rect{p, p}; }
    // The corners of `r` through `m`.
    void Add(const glm::mat3& m, const Rect& r) {
        for (glm::vec2 c : {r.min, glm::vec2(r.max.x, r.min.y), r.max, glm::vec2(r.min.x, r.max.y)})
            Add(glm::vec2(m * glm::vec3(c, 1.0f)));
    }
    const std::optional<Rect>& box() const { return box_; }

private:
    std::optional<Rect> box_;
};

}  // namespace rt::ui
