#pragma once
// What a behaviour implements to hear the events of the clips playing on its object, e.g. the
// hero's footsteps:
//
//   class Sound_Foot : public rt::Behaviour, public rt::AnimationEventReceiver {
//       void OnAnimationEvent(const std::string& function) override {
//           if (function == "OnSoundFoot") OnSoundFoot();
//       }
//   };
#include <string>
#include <vector>

namespace rt {

class GameObject;

class AnimationEventReceiver {
public:
    virtual void OnAnimationEvent(const std::string& function) = 0;

    // Tells every receiver on `target` each function in turn, in component order. Receivers that
    // are behaviours hear them only while active and enabled. Receivers destroyed on the way, also
    // with `target` itself, are skipped.
    static void Send(GameObject& target, const std::vector<std::string>& functions);

protected:
    ~AnimationEventReceiver() = default;
};

}  // namespace rt
