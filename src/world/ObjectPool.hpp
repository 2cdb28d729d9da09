#pragma once
// The pre-made objects of one kind. An object is free while inactive and in use while active;
// a request hands out the next free one, or takes over the last one tried when all are busy.
// Objects come back simply by being deactivated.
#include "platform/scene/Ref.hpp"

#include <glm/vec3.hpp>

#include <vector>

namespace rt {
class GameObject;
class Transform;
}  // namespace rt

class ObjectPool {
public:
    std::vector<rt::Ref<rt::GameObject>> PoolList;  // in creation order
    int num = 0;                                    // the next object to try
    glm::vec3 StartPoint{1000.0f, 0.0f, 1000.0f};
    rt::Ref<rt::Transform> TM_Parent;
    int loop = 0;  // tries made by the current request

    void Add(rt::GameObject* go);
    // One object at pos, active when show; null only when the pool has none to give.
    rt::GameObject* Spawn(const glm::vec3& pos, bool show);
    // Every object of the pool goes back.
    void Hide();

private:
    rt::GameObject* TakeOver(int index, const glm::vec3& pos);
};
