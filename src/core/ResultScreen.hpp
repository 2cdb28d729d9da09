#pragma once
// A screen the manager opens when a stage ends, won or lost. The screens themselves live above
// core (they reach the rewarded videos); the manager knows them only by this face.
#include "platform/scene/Behaviour.hpp"

class ResultScreen : public rt::Behaviour {
public:
    virtual void Show() = 0;
};
