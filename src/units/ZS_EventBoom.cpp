/*
 * Runs an explosion as a small state machine stepped from the physics tick. Enabling puts it in
 * Ready, the hero touching the area moves it to Play, where the fuse counts, and the boom moves it
 * to Hit, where it stays until the next enable. The boom starts two coroutines, one switching off
 * colliders and one opening the kill zones, while the shakes and the sound are counted in the tick
 * itself. The delays for fuse, colliders, kill zones and shakes come from one shared CheckTimer.
 */
#include "units/ZS_EventBoom.hpp"

#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "platform/animation/LegacyAnimation.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "platform/time/Waits.hpp"
#include "units/DeathCollBox.hpp"
#include "world/SpawnPointRules.hpp"
#include "world/Star.hpp"
#include "world/ZS_Event.hpp"

#include <spdlog/spdlog.h>

void ZS_EventBoom::OnEnable() {
    if (AnimationPlay && sc_Ani) {
        if (sc_Ani->GetClip("ready")) sc_Ani->Play("ready");
        bAniAction = false;
    }
    State = EVENTSTATE::Ready;
    ReadFxSpawnTime = 0.0f;
    const Star* star = SpawnPointRules::CarriedStar(*gameObject());
    bShowStar = star != nullptr;
    StarNum = star ? star->StarNum : 0;
    // The last run may have switched some of these off, so a reused object gets them all back.
    for (const auto& box : BoxCollderList)
        if (box) box->SetEnabled(true);
    for (const auto& box : sc_DeathCollBox)
        if (box) box->Active(false);
    // The touch test in FixedUpdate reads these two corners, so this has to come before the first
    // tick.
    ZS_Event::AreaOf(*this, CollCheckBox.get(), StartAreaPos, EndAreaPos);
    bSound = false;
    TimingCheck();
}

// Said once for each timing it is given: the stretch of the stage comes and goes as the hero moves.
void ZS_EventBoom::TimingCheck() {
    // An empty optional differs from a null pointer, so a missing timing is still reported the
    // first time.
    if (checkedTiming_ == CT_CollderHideTime.get()) return;
    checkedTiming_ = CT_CollderHideTime.get();
    if (Timer().TimeList.empty())
        spdlog::error("'{}' CT_CollderHideTime: no fuse time in TimeList; it never goes off", name());
    else if (Timer().TimeList.size() < BoxCollderList.size())
        spdlog::error("'{}' CT_CollderHideTime: TimeList has {} times for {} colliders; the rest stay", name(),
                      Timer().TimeList.size(), BoxCollderList.size());
}

// Stopping both keeps a delay begun in this life from running out after the object is enabled
// again.
void ZS_EventBoom::OnDisable() {
    Manager* manager = Manager::Instance();
    manager->OnStopCoroutine(co_Collder_Hide);
    manager->OnStopCoroutine(co_DeathCollBox);
}

void ZS_EventBoom::FixedUpdate() {
    // Both run in every state, because the shakes and the sound play out in Hit, after the fuse
    // has stopped.
    ShakeStep();
    SoundStep();
    if (State == EVENTSTATE::Ready && ZS_Event::HeroTouches(StartAreaPos, EndAreaPos)) {
        ReadTime = 0.0f;
        State = EVENTSTATE::Play;
    } else if (State == EVENTSTATE::Play) {
        Fuse();
    }
}

void ZS_EventBoom::ShakeStep() {
    if (!bCameraShake) return;
    const CheckTimer& timer = Timer();
    CameraShakeTime += rt::Time::deltaTime();
    // Each delay counts from the shake before it: with 0.5 and 0.3 the shakes come about 0.5 and
    // 0.8 seconds after the boom.
    if (CameraShakeTime <= timer.CameraShakeTimeList[CameraShakeNum]) return;
    // A delay with no matching power passes without a shake, but still holds back the next one.
    if (CameraShakeNum < static_cast<int>(timer.CameraShakePower.size()))
        Manager::Instance()->OnCameraShake(timer.CameraShakePower[CameraShakeNum], true);
    CameraShakeTime = 0.0f;
    // Turning the flag off after the last delay keeps the index inside the list on the next step.
    bCameraShake = ++CameraShakeNum < static_cast<int>(timer.CameraShakeTimeList.size());
}

void ZS_EventBoom::SoundStep() {
    if (!bSound || PlaySound == SOUNDMENU::None) return;
    StartSoundTime -= rt::Time::deltaTime();
    if (StartSoundTime > 0.0f) return;
    bSound = false;
    Sound::Instance()->Play(PlaySound);
}

// The shakes and the sound start over on every step of the fuse, so both count from the boom.
void ZS_EventBoom::Fuse() {
    bCameraShake = !Timer().CameraShakeTimeList.empty();
    CameraShakeNum = 0;
    CameraShakeTime = 0.0f;
    StartSoundTime = PlaySoundTime;
    bSound = PlaySound != SOUNDMENU::None;
    ReadTime += rt::Time::deltaTime();
    if (!Timer().TimeList.empty() && ReadTime >= Timer().TimeList[0]) Boom();
}

void ZS_EventBoom::Boom() {
    if (sc_Ani) sc_Ani->Play("boom");
    if (ShowHitFx && go_HitFx) {
        const glm::vec3 at = tm_FxPos ? tm_FxPos->position() : transform()->position();
        rt::Instantiate(*go_HitFx, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f))->SetActive(true);
    }
    bAniAction = true;
    co_Collder_Hide = StartCoroutine(IE_ColliderHide(0));
    co_DeathCollBox = StartCoroutine(IE_DeathCollBox());
    Manager::Instance()->OnIngameEvent(gameObject(), Info_EventList, 0);
    // No branch of FixedUpdate handles Hit, so it cannot go off twice in one enable.
    State = EVENTSTATE::Hit;
}

rt::Co ZS_EventBoom::IE_ColliderHide(int i) {
    const std::vector<float>& times = Timer().TimeList;
    // The first time serves twice, as the fuse and as the first collider's delay. With times 1 and
    // 0.5 the boom comes 1 second after the touch, and the colliders go 1 and 1.5 seconds after
    // the boom.
    for (; i < static_cast<int>(std::min(times.size(), BoxCollderList.size())); ++i) {
        co_await rt::WaitForSeconds{times[i]};
        if (!gameObject()->activeInHierarchy()) co_return;
        // An empty slot has still used up its delay, so the later colliders keep their timing.
        if (BoxCollderList[i]) BoxCollderList[i]->SetEnabled(false);
    }
}

rt::Co ZS_EventBoom::IE_DeathCollBox() {
    co_await rt::WaitForSeconds{Timer().DeathCollBoxShowTime};
    if (!gameObject()->activeInHierarchy()) co_return;
    for (const auto& box : sc_DeathCollBox)
        if (box) box->OnDeathCollBox(Timer().DeathCollBoxLifeTime);
}

// The fallback is static so that the returned reference outlives the call, and callers need no
// null check.
const CheckTimer& ZS_EventBoom::Timer() const {
    static const CheckTimer none{};
    return CT_CollderHideTime ? *CT_CollderHideTime : none;
}

// The coroutine handles and checkedTiming_ are left out, being run-time state only.
void ZS_EventBoom::Describe(rt::TypeDescription<ZS_EventBoom>& t) {
    t.Field("AnimationPlay", &ZS_EventBoom::AnimationPlay)
        .Field("ShowReadyFx", &ZS_EventBoom::ShowReadyFx)
        .Field("ShowHitFx", &ZS_EventBoom::ShowHitFx)
        .Field("sc_Ani", &ZS_EventBoom::sc_Ani)
        .Field("bAniAction", &ZS_EventBoom::bAniAction)
        .Field("tm_FxPos", &ZS_EventBoom::tm_FxPos)
        .Field("ReadTime", &ZS_EventBoom::ReadTime)
        .Field("ReadyFxSpawnDelay", &ZS_EventBoom::ReadyFxSpawnDelay)
        .Field("ReadFxSpawnTime", &ZS_EventBoom::ReadFxSpawnTime)
        .Field("go_ReadFx", &ZS_EventBoom::go_ReadFx)
        .Field("go_HitFx", &ZS_EventBoom::go_HitFx)
        .Field("State", &ZS_EventBoom::State)
        .Field("bShowStar", &ZS_EventBoom::bShowStar)
        .Field("StarNum", &ZS_EventBoom::StarNum)
        .Field("CollCheckBox", &ZS_EventBoom::CollCheckBox)
        .Field("BoxCollderList", &ZS_EventBoom::BoxCollderList)
        .Field("CT_CollderHideTime", &ZS_EventBoom::CT_CollderHideTime)
        .Field("sc_DeathCollBox", &ZS_EventBoom::sc_DeathCollBox)
        .Field("StartAreaPos", &ZS_EventBoom::StartAreaPos)
        .Field("EndAreaPos", &ZS_EventBoom::EndAreaPos)
        .Field("bCameraShake", &ZS_EventBoom::bCameraShake)
        .Field("CameraShakeNum", &ZS_EventBoom::CameraShakeNum)
        .Field("CameraShakeTime", &ZS_EventBoom::CameraShakeTime)
        .Field("Info_EventList", &ZS_EventBoom::Info_EventList)
        .Field("bSound", &ZS_EventBoom::bSound)
        .Field("PlaySoundTime", &ZS_EventBoom::PlaySoundTime)
        .Field("StartSoundTime", &ZS_EventBoom::StartSoundTime)
        .Field("PlaySound", &ZS_EventBoom::PlaySound);
}
