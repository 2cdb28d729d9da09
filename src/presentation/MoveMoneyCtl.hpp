#pragma once
// A flock of flying icons sent off together from one point into one counter.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec3.hpp>

#include <functional>
#include <vector>

namespace rt {
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt
class MoveMoney;

class MoveMoneyCtl : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<MoveMoneyCtl>& t);

    std::vector<rt::Ref<MoveMoney>> sc_ui_MoveMoneyList;

    void Show(const glm::vec3& startPos, rt::Transform* tmEnd, const std::function<void()>& deathEvent);
    void Hide();
};
