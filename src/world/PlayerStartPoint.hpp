#pragma once
// Where the hero starts a stage. Its first frame begins play there, then it hides itself and
// tells the tutorial whether this stage opens with the prologue.
#include "platform/scene/Behaviour.hpp"

namespace rt {
template <class T>
class TypeDescription;
}

class PlayerStartPoint : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<PlayerStartPoint>& t);

    bool ShowPrologue = false;

protected:
    void Start() override;
};
