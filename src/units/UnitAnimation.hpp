#pragma once
// Drives one unit's animator. Every unit shares the numbered slot layout of "AniCtl/Chr"; at
// start-up the unit fills the slots with its own clips, base clips in "ani_0"... and upper-body
// clips from "ani_30", so callers play animations by clip name.
#include "platform/animation/AnimationClip.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {
template <class T>
class TypeDescription;
}  // namespace rt

class UnitAnimation : public rt::Behaviour {
public:
    static constexpr int kLayerSlotBase = 30;

    static void Describe(rt::TypeDescription<UnitAnimation>& t);

    rt::Ref<rt::Animator> sc_Ani;
    std::vector<std::shared_ptr<rt::AnimationClip>> AnimationList;
    std::vector<std::shared_ptr<rt::AnimationClip>> AnimationLayerList;
    std::map<std::string, int> AnimationNum;
    std::map<std::string, int> AnimationLayerNum;
    bool bInit = false;

    // Once per unit: the shared controller with this unit's clips in its slots.
    void Init();
    void AnimationList_Init();

protected:
    void Start() override;
};
