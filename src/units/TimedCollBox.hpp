#pragma once
// What a blast's damage box and an event's kill zone share: a rectangle around the object, sized
// from its box collider along the chosen axes, a clock that runs while it is switched on, and
// the zombies of the roster caught in it.
#include "core/EnumList.hpp"
#include "platform/scene/Behaviour.hpp"

#include <glm/vec2.hpp>

#include <array>

namespace rt {
template <class T>
class TypeDescription;
}

class TimedCollBox : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<TimedCollBox>& t);

    EnumList::AXIS X = EnumList::AXIS::X;  // the collider's axis that gives the width
    EnumList::AXIS Y = EnumList::AXIS::Y;  // the collider's axis that gives the height
    glm::vec2 AttackBoxSize{0.0f};         // half width, half height
    float ShowTime = 0.0f;                 // seconds since it was armed
    float EndTime = 0.0f;                  // when it acts

    void Active(bool state) { SetEnabled(state); }
    // Armed afresh: acts once `time` has passed.
    void OnDeathCollBox(float time);

protected:
    void OnEnable() override;

    // Lower left and upper right corners around the object.
    glm::vec2 Start() const;
    glm::vec2 End() const;
    // Whether a unit's hit box (x min, y min, x max, y max) overlaps the rectangle.
    bool Overlaps(const std::array<float, 4>& unitBox) const;
    // Every registered zombie caught in the rectangle dies.
    void KillZombies() const;
};
