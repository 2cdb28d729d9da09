#pragma once
// One of a stage's cash boxes. The stage picks which one is there this run; the others take
// themselves away whenever they come into play.
#include "platform/scene/Behaviour.hpp"

namespace rt {
template <class T>
class TypeDescription;
}

class Trigger_CashBox : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<Trigger_CashBox>& t);

    bool Show = false;

protected:
    void OnEnable() override;
};
