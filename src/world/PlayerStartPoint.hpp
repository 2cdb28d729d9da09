#pragma once
// Where the hero starts a stage. Its first frame begins play there, then it hides itself.
#include "platform/scene/Behaviour.hpp"

class PlayerStartPoint : public rt::Behaviour {
protected:
    void Start() override;
};
