#pragma once
// Plays a show on one object (an NPC's scene): its animations, the pooled objects it brings out,
// the keys it hands the hero and its sounds, each at its own time on the show's clock. A looping
// show starts over at its length; another show or ShowStop ends it.
#include "core/Info_ShowInfo.hpp"
#include "core/ShowPlayEnums.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"
#include "world/PoolRequest.hpp"

#include <map>
#include <memory>
#include <string>

class UnitAnimation;

namespace rt {
class GameObject;
class LegacyAnimation;
template <class T>
class TypeDescription;
}  // namespace rt

class ShowPlay : public rt::Behaviour, public ShowPlayEnums {
public:
    static void Describe(rt::TypeDescription<ShowPlay>& t);

    ANITYPE AnimationType = ANITYPE::Legacy;
    rt::Ref<rt::LegacyAnimation> Ani_Legacy;
    rt::Ref<UnitAnimation> Ani_Humanoid;
    std::map<int, rt::Ref<rt::GameObject>> SpawnObjectPoolList;  // by item index
    std::shared_ptr<Info_ShowInfo> ShowData;                      // the playing show, none when idle
    float Length = 0.0f;
    float PlayTime = 0.0f;
    bool bShowPlay = false;
    bool bAnimation = false, bSpawnObject = false, bShowUi = false, bEventKey = false, bSound = false;
    int AnimationPlayListCount = 0, SpawnObjectPoolCount = 0, ShowUiNum = 0, ShowUiCount = 0, EventKeyCount = 0,
        SoundCount = 0;
    int PlayNum = -1;  // the animation item playing

    // Starts the show from its beginning, unless it is the one already set.
    void OnShowPlay(std::shared_ptr<Info_ShowInfo> showData);
    // Ends the show and stops the clip it is playing.
    void ShowStop();

protected:
    void Update() override;

private:
    void Reset();
    // The show is over; what it started stays as it is.
    void Clear();
    // Moves each list's items on to this moment of the show.
    void Advance(Info_ShowInfo& show);
    void PlayAnimation(const std::string& name);
    void StopAnimation();
    void SpawnObject(int index, const ShowData_SpawnObjetPool& item);

    PoolRequest pools_;
};
