#pragma once
// What the stage's watching areas share: the authored box turned once into a rectangle on the
// stage, and whether a unit's position lies inside it. The kinds built on it decide what they
// watch and when.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec2.hpp>

namespace rt {
class BoxCollider;
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class TriggerBase : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<TriggerBase>& t);

    rt::Ref<rt::BoxCollider> Coll_TriggerArea;  // the authored area
    glm::vec2 StartPos{0.0f};                   // lower left corner of the rectangle
    glm::vec2 EndPos{0.0f};                     // upper right corner
    int FloorNum = 0;
    rt::Transform* Tm = nullptr;

    // The rectangle of the area where it stands now; without an area, one that holds nothing.
    void Area_Init();
    // Strictly inside: a position on an edge is out.
    bool GetAreaEnter(const glm::vec2& pos) const;

    // How every stage area, built on this base or not, turns its authored box into its rectangle:
    // the box's centre and size around where `area` stands, rotation and scale left out. Without
    // a box, a rectangle that holds nothing (said in the log).
    static void Area_Make(const rt::BoxCollider* box, const rt::Component& area, glm::vec2& start, glm::vec2& end);

protected:
    TriggerBase() = default;
    void Awake() override;
};
