#pragma once
// Drags the content of its object's clipping panel: the panel object moves and its clip offset
// moves back, so the window stays and the content slides. Let go, the content glides on and slows
// down; with restrictWithinPanel it springs back until it covers the window (content smaller than
// the window rests at its left and top edges). It runs on real time, so it works while the game
// is paused.
#include "platform/content/TypeDescription.hpp"
#include "platform/render/Rect.hpp"
#include "platform/scene/Behaviour.hpp"

#include <glm/vec2.hpp>

namespace rt {
class Transform;
}

#include <cstdint>
#include <optional>

namespace rt::ui {

class Panel;

enum class Movement : std::int32_t { Horizontal = 0, Vertical = 1, Unrestricted = 2 };

class ScrollView : public Behaviour {
public:
    static void Describe(TypeDescription<ScrollView>& t);

    Movement movement = Movement::Horizontal;
    float dampen = 6.0f;           // velocity falls by e every 1/dampen seconds
    float springStrength = 12.0f;  // the part of the way back covered per second, as a rate
    bool restrictWithinPanel = true;

    void BeginDrag();
    // A pointer movement in UI units.
    void Drag(glm::vec2 delta);
    void EndDrag();
    // One frame of gliding and springing back, in real seconds.
    void Tick(float dt);
    // Moves the content (the panel object) and shifts the clip window back.
    void MoveRelative(glm::vec2 delta);
    // Slides the content the least way that brings `t`'s widget rectangle into the window,
    // stopping any glide (the focus moving into the list).
    void Reveal(const Transform& t, const Rect& rect);

    glm::vec2 velocity() const { return velocity_; }
    bool settled() const;
    // The move that would bring the content back inside the limits (zero when it is).
    glm::vec2 RestrictOffset() const;
    Panel* panel() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 Constrain(glm::vec2 d) const;
    std::optional<Rect> ContentBounds() const;

    glm::vec2 velocity_{0.0f};
    glm::vec2 frameDrag_{0.0f};
    bool dragging_ = false;
};

}  // namespace rt::ui
