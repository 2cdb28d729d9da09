#pragma once
// An explosion the hero sets off by stepping into its area: a fuse, the boom, the obstacles it
// knocks away one after another, kill zones for whatever stands there, camera shakes, a sound and
// the event list it runs. Disabled, its timed steps stop.
#include "core/CheckTimer.hpp"
#include "core/EnumList.hpp"
#include "core/IngameEventList.hpp"
#include "core/SoundEnums.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"
#include "platform/time/Co.hpp"
#include "platform/time/CoHandle.hpp"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <vector>

class DeathCollBox;

namespace rt {
class BoxCollider;
class LegacyAnimation;
class Prefab;
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class ZS_EventBoom : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<ZS_EventBoom>& t);

    using EVENTSTATE = EnumList::EVENTSTATE;
    using SOUNDMENU = SoundEnums::SOUNDMENU;

    bool AnimationPlay = false;  // the object plays "ready" and "boom"
    bool ShowReadyFx = false, ShowHitFx = false;
    rt::Ref<rt::LegacyAnimation> sc_Ani;
    bool bAniAction = false;
    rt::Ref<rt::Transform> tm_FxPos;
    float ReadTime = 0.1f;  // the fuse's clock
    float ReadyFxSpawnDelay = 0.0f, ReadFxSpawnTime = 0.0f;
    std::shared_ptr<rt::Prefab> go_ReadFx, go_HitFx;
    EVENTSTATE State = EVENTSTATE::Ready;
    bool bShowStar = false;
    int StarNum = 0;
    rt::Ref<rt::BoxCollider> CollCheckBox;
    std::vector<rt::Ref<rt::BoxCollider>> BoxCollderList;  // knocked away one after another
    std::shared_ptr<CheckTimer> CT_CollderHideTime;
    std::vector<rt::Ref<DeathCollBox>> sc_DeathCollBox;
    glm::vec2 StartAreaPos{0.0f}, EndAreaPos{0.0f};
    bool bCameraShake = false;
    int CameraShakeNum = 0;
    float CameraShakeTime = 0.0f;
    std::shared_ptr<IngameEventList> Info_EventList;
    bool bSound = false;
    float PlaySoundTime = 0.0f;  // from the boom to the sound
    float StartSoundTime = 0.0f;
    SOUNDMENU PlaySound = SOUNDMENU::None;
    rt::CoHandle co_DeathCollBox, co_Collder_Hide;

protected:
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    // Says once whether the timing lacks a fuse or a delay for every collider.
    void TimingCheck();
    void ShakeStep();
    void SoundStep();
    void Fuse();
    void Boom();
    rt::Co IE_ColliderHide(int i);
    rt::Co IE_DeathCollBox();
    // The timing, or one with no steps when the content has none.
    const CheckTimer& Timer() const;

    std::optional<const CheckTimer*> checkedTiming_;  // the timing last checked
};
