#pragma once
// The common core of every character on a stage: where it stands (its logical position, floor
// and block), its body size and its hit points. Movement, probes, states and combat are built
// on top of this by the hero, zombie and NPC behaviours.
#include "core/EnumList.hpp"
#include "platform/scene/Behaviour.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>

namespace rt {
template <class T>
class TypeDescription;
}

class UnitBase : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<UnitBase>& t);

    EnumList::UNITTYPE Type = EnumList::UNITTYPE::Player;
    glm::vec2 Size{0.1f, 0.5f};  // body width and height
    int FloorNum = 0;
    int BlockNum = 0;
    int Hp = 10;                 // maximum hit points
    glm::vec3 UnitPos{0.0f};     // logical position; the shown one follows in PositionUpdate

    // Places the unit and works out its floor and block from there. A unit placed before its
    // first frame keeps that place (the stage places its hero while he is still hidden).
    void SetUnitPos(const glm::vec3& pos);
    // Shows the unit at its logical position and refreshes its block.
    virtual void PositionUpdate();

    // Hit box as (x min, y min, x max, y max): centred on x, standing on the shown y.
    std::array<float, 4> GetCollBoxSize() const;
    // Whether a point lies strictly inside the body, with a full body width to either side.
    bool GetPlayerEnter(float x, float y) const;

protected:
    void Start() override;

private:
    bool placed_ = false;
};
