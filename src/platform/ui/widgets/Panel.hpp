#pragma once
// A drawing group: its widgets (those whose nearest panel it is) draw together, panels in depth
// order. Its alpha multiplies everything below it. With clipping on, everything below it is cut
// to its clip rectangle: clipSize around clipCenter + clipOffset, in the panel's local units.
// A scroll view moves the panel and shifts clipOffset the other way, so the window stays put
// while the content slides.
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/render/Rect.hpp"

#include <glm/vec2.hpp>

namespace rt::ui {

class Panel : public Behaviour {
public:
    static void Describe(TypeDescription<Panel>& t);

    int depth = 0;
    float alpha = 1.0f;
    bool clipping = false;
    glm::vec2 clipSize{1280.0f, 720.0f};
    glm::vec2 clipCenter{0.0f};
    glm::vec2 clipOffset{0.0f};

    Rect localClip() const { return Rect::FromCenter(clipCenter + clipOffset, clipSize); }
};

}  // namespace rt::ui
