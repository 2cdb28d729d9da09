#pragma once
// A named icon painted into the widget's rectangle, tinted by its colour. A fill shows only part
// of it: horizontal (from the left, or the right with fillOrigin 1), vertical (from the bottom,
// or the top with fillOrigin 1) or radial (a sweep from the top, right, bottom or left, fillOrigin
// 0..3, clockwise unless fillClockwise is off). fillAmount runs from 0 (nothing) to 1 (all).
#include "platform/ui/geometry/Sector.hpp"
#include "platform/ui/widgets/Widget.hpp"

#include <cstdint>
#include <string>

namespace rt::ui {

enum class FillType : std::int32_t { Simple = 0, Horizontal = 1, Vertical = 2, Radial360 = 3 };

class Sprite : public Widget {
public:
    static void Describe(TypeDescription<Sprite>& t);

    std::string spriteName;
    FillType fillType = FillType::Simple;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;

    void Draw(DrawContext& ctx) override;

    // What a horizontal or vertical fill leaves visible of `rect`.
    static Rect FillRect(FillType type, float amount, int origin, const Rect& rect);
    // What a radial fill leaves visible around the centre of `rect`.
    static Sector FillSector(float amount, int origin, bool clockwise, const Rect& rect);
};

}  // namespace rt::ui
