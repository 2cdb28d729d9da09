#pragma once
// A door or hatch that lets zombies out once the hero comes near: a ready effect while it waits,
// then one zombie every start time, the stage's level more than its authored count, the first
// carrying the star that stands on it.
#include "core/EnumList.hpp"
#include "core/SoundEnums.hpp"
#include "platform/scene/Ref.hpp"
#include "world/PoolRequest.hpp"
#include "world/ZS_Event.hpp"

#include <string>
#include <vector>

namespace rt {
class GameObject;
class LegacyAnimation;
class Transform;
}  // namespace rt

class ZS_EventSpawn : public ZS_Event {
public:
    static void Describe(rt::TypeDescription<ZS_EventSpawn>& t);

    using SOUNDMENU = SoundEnums::SOUNDMENU;

    bool AnimationPlay = false;  // the object plays "idle01" and "action0"
    bool ShowReadyFx = false, ShowHitFx = false, ShowSpawnFx = false;
    std::vector<EnumList::ANIMATIONLIST> ZombieSpawnAni;  // entrances to pick from
    rt::Ref<rt::LegacyAnimation> sc_Ani;
    bool bAniAction = false;
    std::string SpawnName = "Zombie_001";
    int SpawnCount = 0;
    int CurrentSpawnCount = 0;
    rt::Ref<rt::Transform> tm_SpawnPos;
    glm::vec3 SpawnRandomPos{0.0f};
    rt::Ref<rt::Transform> tm_FxPos, tm_FxSpawnPos;
    float ReadyFxSpawnDelay = 0.0f;
    float ReadFxSpawnTime = 0.0f;
    std::string ReadFx_Name, HitFx_Name, SpawnFx_Name;
    bool bSpawnStartSound = false;
    SOUNDMENU SpawnStartSound = SOUNDMENU::None;
    SOUNDMENU SpawnSound = SOUNDMENU::None;
    bool bShowStar = false;
    int StarNum = 0;

protected:
    void OnEnable() override;
    void FixedUpdate() override;

private:
    void ReadyFx();
    void Hit();
    void SpawnZombie();
    // Where a transform field points, or the event itself when it is not set.
    glm::vec3 At(const rt::Ref<rt::Transform>& tm) const;

    PoolRequest pools_;
};
