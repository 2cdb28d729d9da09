#pragma once
// A stage clock some scripted objects carry: seconds since it was last switched on.
#include "platform/scene/Behaviour.hpp"

namespace rt {
template <class T>
class TypeDescription;
}

class RunEvent : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<RunEvent>& t);

    float PlayTime = 0.0f;
    int PlayNum = 0;

protected:
    void OnEnable() override;
    void Update() override;
};
