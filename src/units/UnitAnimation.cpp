#include "units/UnitAnimation.hpp"

#include "platform/animation/AnimatorOverrideController.hpp"
#include "platform/content/Resources.hpp"
#include "platform/content/TypeDescription.hpp"

#include <string>

void UnitAnimation::Describe(rt::TypeDescription<UnitAnimation>& t) {
    t.Field("sc_Ani", &UnitAnimation::sc_Ani)
        .Field("AnimationList", &UnitAnimation::AnimationList)
        .Field("AnimationLayerList", &UnitAnimation::AnimationLayerList);
}

// Filled before the first frame, so a unit left standing shows its slot-0 clip (its idle).
void UnitAnimation::Start() { Init(); }

void UnitAnimation::Init() {
    if (bInit || !sc_Ani) return;
    sc_Ani->SetController(rt::Resources::Load<rt::AnimatorController>("AniCtl/Chr"));
    bInit = true;
    AnimationList_Init();
}

void UnitAnimation::AnimationList_Init() {
    AnimationNum.clear();
    AnimationLayerNum.clear();
    auto slots = std::make_shared<rt::AnimatorOverrideController>(sc_Ani->controller());
    for (std::size_t i = 0; i < AnimationList.size(); ++i) {
        if (!AnimationList[i]) continue;  // an empty slot of the template keeps its placeholder
        slots->SetClip("ani_" + std::to_string(i), AnimationList[i]);
        AnimationNum[AnimationList[i]->name] = static_cast<int>(i);
    }
    for (std::size_t j = 0; j < AnimationLayerList.size(); ++j) {
        if (!AnimationLayerList[j]) continue;
        const int slot = kLayerSlotBase + static_cast<int>(j);
        slots->SetClip("ani_" + std::to_string(slot), AnimationLayerList[j]);
        AnimationLayerNum[AnimationLayerList[j]->name] = slot;
    }
    sc_Ani->SetController(slots);
}
