#pragma once
// Keeps its object alive across scene loads, from its first frame on.
#include "platform/scene/Behaviour.hpp"

class DontDestroyGameObject : public rt::Behaviour {
protected:
    void Start() override;
};
