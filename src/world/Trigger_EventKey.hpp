#pragma once
// Something the stage does when the hero's count of one key reaches a number: a sound, an
// animation (a gate opening) and a collider out of the way. It fires again after being
// re-enabled, if the count is still that number.
#include "core/EnumList.hpp"
#include "core/SoundEnums.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <string>

namespace rt {
class BoxCollider;
class LegacyAnimation;
template <class T>
class TypeDescription;
}  // namespace rt

class Trigger_EventKey : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<Trigger_EventKey>& t);

    EnumList::TRIGGERITEMKEY Key = EnumList::TRIGGERITEMKEY::Key;
    rt::Ref<rt::BoxCollider> coll_Box;  // switched off when it fires; optional
    rt::Ref<rt::LegacyAnimation> sc_Ani;
    std::string AniName;
    int KeyNum = 0;  // fires when the count is exactly one more
    SoundEnums::SOUNDMENU ActionSound = SoundEnums::SOUNDMENU::None;
    bool bState = false;  // fired

protected:
    void OnEnable() override { bState = false; }
    void Update() override;
};
