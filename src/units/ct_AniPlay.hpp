#pragma once
// One actor of a cut-scene playing its animations in turn, each its delay after the one before.
#include "core/ct_AniPlayEnums.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <string>
#include <vector>

namespace rt {
class LegacyAnimation;
template <class T>
class TypeDescription;
}  // namespace rt
class UnitAnimation;

class ct_AniPlay : public rt::Behaviour, public ct_AniPlayEnums {
public:
    static void Describe(rt::TypeDescription<ct_AniPlay>& t);

    ANITYPE Type = ANITYPE::Legacy;
    rt::Ref<rt::LegacyAnimation> Ani_Legacy;
    rt::Ref<UnitAnimation> Ani_Humanoid;
    std::vector<float> PlayStartTime;  // seconds after the previous animation (or the start)
    std::vector<std::string> PlayAnimation;
    int PlayNum = 0;
    float StartTime = 0.0f;
    bool bPlay = false;  // animations are still to come

protected:
    void OnEnable() override;
    void Update() override;

private:
    void PlayNext();
};
