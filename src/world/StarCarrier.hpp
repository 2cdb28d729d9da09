#pragma once
// A unit that can carry a stage star: it becomes named (stronger) while it carries one, gives the
// star up through its death callbacks, and holds the star object so that it goes with the unit.
#include <functional>

namespace rt {
class GameObject;
}

class StarCarrier {
public:
    virtual void SetNamed() = 0;
    // Called once when the unit really dies (not when it is only put away).
    virtual void Event_AddDeath(std::function<void()> callback) = 0;
    virtual int GetCurrentHp() const = 0;
    // The star riding on the unit, taken away with the unit.
    virtual void SetStar(rt::GameObject* star) = 0;

protected:
    ~StarCarrier() = default;
};
