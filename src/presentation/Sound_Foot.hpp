#pragma once
// Footsteps of the hero: the hero's animations call OnSoundFoot on their step frames, and while
// a stage is played it plays the manager's current foot sound (dry or in water).
#include "platform/scene/Behaviour.hpp"

namespace rt {
template <class T>
class TypeDescription;
}

class Sound_Foot : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<Sound_Foot>& t);

    bool SoundActive = false;

    void OnSoundFoot();
};
