#pragma once
// Something on the UI: a rectangle of whole UI units placed by its object's transform (its pivot
// sits on the object's position), drawn in depth order within its panel. The colour tints the
// widget itself; alpha multiplies it and everything below it in the hierarchy. An anchored widget
// pins its position to a point of its parent's rectangle (the parent widget, or the virtual screen
// under a UI root). A plain widget draws nothing: it groups, anchors, fades or catches presses.
#include "platform/Color.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/ui/Pivot.hpp"
#include "platform/render/Rect.hpp"

#include <glm/vec2.hpp>

namespace rt::ui {

struct DrawContext;

class Widget : public Behaviour {
public:
    static void Describe(TypeDescription<Widget>& t);

    int width = 100;
    int height = 100;
    Pivot pivot = Pivot::Center;
    int depth = 0;
    Color color;
    float alpha = 1.0f;
    bool anchored = false;
    Pivot anchorPoint = Pivot::Center;
    glm::vec2 anchorOffset{0.0f};
    // Catches presses even without a button, so nothing under it gets them.
    bool hitTarget = false;

    Rect localRect() const { return RectAroundPivot({static_cast<float>(width), static_cast<float>(height)}, pivot); }
    void SetSize(int w, int h) {
        width = w;
        height = h;
    }

    // Brings size and position up to date before drawing and hit tests (anchors, text sizes).
    virtual void Layout(DrawContext& ctx);
    virtual void Draw(DrawContext& /*ctx*/) {}
};

}  // namespace rt::ui
