#pragma once
// A scripted area event: it waits for the hero to touch its area (or starts at once), lets its
// delay pass, then its start time, and answers Hit for its owner to act on. The kinds built on
// it (a zombie door, a tutorial sign) decide what a Hit does and where the event goes next.
#include "core/EnumList.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec2.hpp>

namespace rt {
class BoxCollider;
class Component;
template <class T>
class TypeDescription;
}  // namespace rt

class ZS_Event : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<ZS_Event>& t);

    using EVENTSTATE = EnumList::EVENTSTATE;

    EnumList::EVENTTRIGGER Trigger = EnumList::EVENTTRIGGER::Coll;
    EVENTSTATE State = EVENTSTATE::Ready;
    float EventDelayTime = 0.0f;  // from the touch to the first start
    float EventStartTime = 0.0f;  // from each start to its hit
    bool CompareFloor = false;    // the hero must stand on the event's floor
    float EventTime = 0.0f;
    bool bRunTime = false;  // started
    float MyPosX = 0.0f;
    float TargetDist = 0.0f;
    float FloorNum = 0.0f;
    rt::Ref<rt::BoxCollider> CollCheckBox;
    glm::vec2 StartAreaPos{0.0f};
    glm::vec2 EndAreaPos{0.0f};

    // The area rectangle where the event stands now; without an area box, one that holds nothing.
    void Area_Update();
    // One physics step of the event's clock; answers where it stands.
    EVENTSTATE run_Check();
    void OnEnd() { State = EVENTSTATE::End; }
    void SetMyPos(float x) { MyPosX = x; }

    // The rectangle of an event's area box where it stands now (said when the box is missing: then
    // a rectangle far off the stage).
    static void AreaOf(const rt::Component& event, const rt::BoxCollider* box, glm::vec2& start, glm::vec2& end);
    // The hero's box overlaps the rectangle (touching edges count); never without a hero.
    static bool HeroTouches(const glm::vec2& start, const glm::vec2& end);

protected:
    ZS_Event() = default;
    void OnEnable() override;
    // From Ready with its clock at zero, on the floor where it stands.
    void EventEnable();
};
