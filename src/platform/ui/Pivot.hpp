#pragma once
// Nine points of a rectangle: where a widget's position sits on its rectangle, and which point of
// the parent an anchored widget is pinned to.
#include "platform/render/Rect.hpp"

#include <glm/vec2.hpp>

#include <cstdint>

namespace rt::ui {

enum class Pivot : std::int32_t {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
};

// (0, 0) is the bottom-left corner and (1, 1) the top-right one.
inline glm::vec2 PivotFraction(Pivot pivot) {
    const int i = static_cast<int>(pivot);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

inline glm::vec2 PointOf(const Rect& rect, Pivot pivot) { return rect.min + rect.size() * PivotFraction(pivot); }

// The rectangle of the given size whose pivot point lies on the origin.
inline Rect RectAroundPivot(glm::vec2 size, Pivot pivot) {
    const glm::vec2 low = -size * PivotFraction(pivot);
    return {low, low + size};
}

}  // namespace rt::ui
