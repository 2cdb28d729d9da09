#pragma once
// Auto-hide: an effect or marker that switches itself off a set time after it was last switched
// on (or had its clock pulled back), which is also how pooled objects go back to their pool.
#include "platform/scene/Behaviour.hpp"

namespace rt {
template <class T>
class TypeDescription;
}

class Hide : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<Hide>& t);

    float HideTime = 5.0f;  // seconds shown
    bool bStart = true;     // off as soon as it is made
    bool bTime = false;     // the clock runs
    bool bRealTime = false; // counts real seconds rather than game seconds
    bool bDestroy = false;  // goes away for good rather than switching off
    bool bPhone = false;    // off as soon as it is made, as bStart
    float currentTime = 0.0f;

protected:
    void Awake() override;
    void OnEnable() override { currentTime = 0.0f; }
    void Update() override;
};
