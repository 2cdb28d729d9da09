#pragma once
// One of a stage's three reward stars: lying on the floor for the hero to walk into, or riding on
// a unit that gives it up when it falls.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <vector>

namespace rt {
class GameObject;
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class Star : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<Star>& t);

    bool Hide = false;  // a hidden star does nothing (one carried by a spawn point until it rides)
    int StarNum = 0;    // which of the stage's three stars, 0 = leftmost
    rt::Ref<rt::Transform> tm_Center;  // pick-up point
    bool bFollow = false;
    rt::Ref<rt::Transform> tm_Follow;
    rt::Ref<rt::GameObject> TargetGo;
    std::vector<rt::Ref<rt::GameObject>> go_Star;  // 0 = not yet held, 1 = already held

    // Numbered by the stage's star order.
    void SetStarNum(int n);
    // Shows the look that tells whether the stored result of this stage already holds the star.
    void ShowStar();
    // Rides on `target` as star n; a zombie carrying it is named and gives it up when it dies.
    void OnFollow(int n, rt::GameObject* target);

protected:
    void Update() override;
    void OnDisable() override { bFollow = false; }

private:
    void Follow();
    void PlayerCheck();
    void GetStar();
};
