/*
 * Runs a zombie spawner as a small state machine on top of ZS_Event. OnEnable resets the progress
 * fields, then FixedUpdate asks run_Check for the state and answers Ready with the waiting effect
 * and Hit with one zombie. Hit writes State back itself: Play while zombies remain, End when the
 * count runs out. CurrentSpawnCount and bShowStar carry progress from one Hit to the next.
 */
#include "units/ZS_EventSpawn.hpp"

#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "platform/animation/LegacyAnimation.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Random.hpp"
#include "platform/time/Time.hpp"
#include "units/UnitZombie.hpp"
#include "world/SpawnPointRules.hpp"
#include "world/Star.hpp"

void ZS_EventSpawn::OnEnable() {
    if (AnimationPlay && sc_Ani) {
        sc_Ani->Play("idle01");
        bAniAction = false;
    }
    // The stage level adds to the authored count: a SpawnCount of 3 on level 2 gives 5.
    CurrentSpawnCount = SpawnCount + Manager::Instance()->GetStageLv();
    ReadFxSpawnTime = 0.0f;
    const Star* star = SpawnPointRules::CarriedStar(*gameObject());
    bShowStar = star != nullptr;
    StarNum = star ? star->StarNum : 0;
    SetMyPos(transform()->position().x);
    bSpawnStartSound = false;
    EventEnable();
}

void ZS_EventSpawn::FixedUpdate() {
    switch (run_Check()) {
    case EVENTSTATE::Ready:
        return ReadyFx();
    case EVENTSTATE::Hit:
        return Hit();
    default:
        return;
    }
}

void ZS_EventSpawn::ReadyFx() {
    ReadFxSpawnTime += rt::Time::deltaTime();
    // The timer must pass the delay, not just reach it. It runs on while ShowReadyFx is off, so
    // turning that on late can show the effect at once.
    if (ReadFxSpawnTime <= ReadyFxSpawnDelay || !ShowReadyFx) return;
    ReadFxSpawnTime = 0.0f;
    pools_.Show(*this, "ReadFx_Name", ReadFx_Name, At(tm_FxPos));
}

void ZS_EventSpawn::Hit() {
    // The opening happens on the first Hit after enabling; bAniAction keeps later zombies from
    // replaying it. The hit effect belongs to this step, so it needs AnimationPlay too.
    if (AnimationPlay && !bAniAction) {
        if (sc_Ani) sc_Ani->Play("action0");
        if (ShowHitFx) pools_.Show(*this, "HitFx_Name", HitFx_Name, At(tm_FxPos));
        bAniAction = true;
    }
    if (!bSpawnStartSound) {
        bSpawnStartSound = true;
        if (SpawnStartSound != SOUNDMENU::None) Sound::Instance()->Play(SpawnStartSound);
    }
    if (ShowSpawnFx) pools_.Show(*this, "SpawnFx_Name", SpawnFx_Name, At(tm_FxSpawnPos));
    SpawnZombie();
    // The count drops before the test: from 3 it goes to 2 and 1 (Play), then 0 (End). A count
    // that starts at 0 still lets one zombie out.
    State = --CurrentSpawnCount <= 0 ? EVENTSTATE::End : EVENTSTATE::Play;
}

void ZS_EventSpawn::SpawnZombie() {
    if (SpawnSound != SOUNDMENU::None) Sound::Instance()->Play(SpawnSound);
    rt::GameObject* zombie = pools_.Show(*this, "SpawnName", SpawnName, At(tm_SpawnPos));
    // Hit counts this turn down even when the pool gives nothing, so the event still comes to its
    // End.
    if (!zombie) return;
    // Clearing bShowStar after the hand-over keeps the star on a single zombie.
    if (bShowStar && !Manager::Instance()->GetStageTmpStar(StarNum)) {
        SpawnPointRules::CarryStar(*gameObject(), StarNum, *zombie);
        bShowStar = false;
    }
    auto* unit = zombie->GetComponent<UnitZombie>();
    if (unit && !ZombieSpawnAni.empty())
        unit->OnSpawn(0.7f, ZombieSpawnAni[rt::Random::Range(0, static_cast<int>(ZombieSpawnAni.size()))]);
}

glm::vec3 ZS_EventSpawn::At(const rt::Ref<rt::Transform>& tm) const {
    return tm ? tm->position() : transform()->position();
}

// OnEnable overwrites CurrentSpawnCount, ReadFxSpawnTime, bSpawnStartSound, bShowStar and StarNum,
// so values loaded for them do not last.
void ZS_EventSpawn::Describe(rt::TypeDescription<ZS_EventSpawn>& t) {
    t.Base<ZS_Event>()
        .Field("AnimationPlay", &ZS_EventSpawn::AnimationPlay)
        .Field("ShowReadyFx", &ZS_EventSpawn::ShowReadyFx)
        .Field("ShowHitFx", &ZS_EventSpawn::ShowHitFx)
        .Field("ShowSpawnFx", &ZS_EventSpawn::ShowSpawnFx)
        .Field("ZombieSpawnAni", &ZS_EventSpawn::ZombieSpawnAni)
        .Field("sc_Ani", &ZS_EventSpawn::sc_Ani)
        .Field("bAniAction", &ZS_EventSpawn::bAniAction)
        .Field("SpawnName", &ZS_EventSpawn::SpawnName)
        .Field("SpawnCount", &ZS_EventSpawn::SpawnCount)
        .Field("CurrentSpawnCount", &ZS_EventSpawn::CurrentSpawnCount)
        .Field("tm_SpawnPos", &ZS_EventSpawn::tm_SpawnPos)
        .Field("SpawnRandomPos", &ZS_EventSpawn::SpawnRandomPos)
        .Field("tm_FxPos", &ZS_EventSpawn::tm_FxPos)
        .Field("tm_FxSpawnPos", &ZS_EventSpawn::tm_FxSpawnPos)
        .Field("ReadyFxSpawnDelay", &ZS_EventSpawn::ReadyFxSpawnDelay)
        .Field("ReadFxSpawnTime", &ZS_EventSpawn::ReadFxSpawnTime)
        .Field("ReadFx_Name", &ZS_EventSpawn::ReadFx_Name)
        .Field("HitFx_Name", &ZS_EventSpawn::HitFx_Name)
        .Field("SpawnFx_Name", &ZS_EventSpawn::SpawnFx_Name)
        .Field("bSpawnStartSound", &ZS_EventSpawn::bSpawnStartSound)
        .Field("SpawnStartSound", &ZS_EventSpawn::SpawnStartSound)
        .Field("SpawnSound", &ZS_EventSpawn::SpawnSound)
        .Field("bShowStar", &ZS_EventSpawn::bShowStar)
        .Field("StarNum", &ZS_EventSpawn::StarNum);
}
