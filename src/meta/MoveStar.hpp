#pragma once
// A small star flying in a straight line from one point to another (the map and the upgrade
// screen send earned stars to their counters this way): it waits num x 0.3 s of game time, so
// stars given rising numbers leave one after another, then flies, and calls back on arrival.
#include "core/EnumList.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec3.hpp>

#include <functional>

namespace rt {
class GameObject;
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class MoveStar : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<MoveStar>& t);

    // ---- designer-set
    rt::Ref<rt::GameObject> go_Fx;  // the trail, shown while it flies
    rt::Ref<rt::Transform> Tm;      // the icon that flies; its own object's when empty
    float Speed = 1.5f;             // flights per second

    // ---- the flight
    EnumList::EVENTSTATE State = EnumList::EVENTSTATE::Ready;
    float MoveTime = 0.0f;
    bool bMove = false;
    glm::vec3 StartPos{0.0f};
    glm::vec3 EndPos{0.0f};
    float ReadyTime = 0.0f;
    float ReadyTimeEnd = 0.0f;
    std::function<void()> Event_Death;  // on arrival

    void SetMove(int num, float speed, const glm::vec3& start, const glm::vec3& end);
    void SetMoveStarDeathEvent(std::function<void()> callback) { Event_Death = std::move(callback); }

protected:
    void Update() override;

private:
    rt::Transform& Icon();
    void SetFx(bool state);
};
