/*
 * Stages the meeting with an NPC, in one of two ways chosen by the stage number. OnEnable prepares
 * the NPC, and FixedUpdate fires the event once when the hero enters the area on the same floor.
 * Either the NPC joins and the trigger switches itself off, or the NPC appears, talks, and delayed
 * coroutines hand out a key, show a timer and let the NPC leave. bCheck guards the entry and
 * bTriggerNpcHide the departure.
 */
#include "units/Trigger_NpcEvent.hpp"

#include "core/FloatingIcons.hpp"
#include "core/Info.hpp"
#include "core/Info_ShowInfo.hpp"
#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "core/StageHud.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Waits.hpp"
#include "units/ShowPlay.hpp"
#include "units/UnitAnimation.hpp"
#include "world/PoolManager.hpp"

namespace {
constexpr const char* kGetChrFx = "fx_GetChr";

void SpeechSound() { Sound::Instance()->Play(Sound::SOUNDMENU::SpeechBubbleOpen); }
}  // namespace

// The NPC goes back to its local origin first, and OnEvent comes last, when the area and floor
// number are set.
void Trigger_NpcEvent::OnEnable() {
    if (go_Npc) go_Npc->transform()->SetLocalPosition(glm::vec3(0.0f));
    Area_Init();
    FloorNum = Info::GetFloorNum(Tm->position().y);
    OnEvent(TYPE::Start);
}

void Trigger_NpcEvent::FixedUpdate() {
    // Comes before the bCheck test because the NPC leaves after the entry has been used up, when
    // the rest of this method no longer runs.
    HideCheck();
    if (!bCheck) return;
    const Manager* manager = Manager::Instance();
    // The hero is tested first, as asking for his floor needs one.
    if (!manager->sc_Player || manager->GetPlayerFloorNum() != FloorNum) return;
    if (!GetAreaEnter(manager->GetPlayerPos_Vector2())) return;
    OnEvent(TYPE::Coll);
    bCheck = false;
}

// In stages 15 and 33 the NPC waits in view and joins on contact; in 18, 24 and 39 it is hidden
// until contact. In other stages nothing happens, though entering still uses up bCheck.
void Trigger_NpcEvent::OnEvent(TYPE type) {
    const int stage = Manager::Instance()->GetCurrentStageNum();
    if (stage == 15 || stage == 33) {
        if (type == TYPE::Start) StartWaiting();
        else Joined(stage);
    } else if (stage == 18 || stage == 24 || stage == 39) {
        if (type == TYPE::Start) rt::SetActive(go_Npc, false);
        else StartTalking();
    }
}

void Trigger_NpcEvent::StartWaiting() {
    if (sc_NpcAnimation) sc_NpcAnimation->Play(EnumList::ANIMATIONLIST::event0, 0, 0.0f);
    if (go_Npc) go_Npc->transform()->SetRotation(Info::GetRotationDir(EnumList::DIR::Left));
}

// Stage 33 shows the left arrow, stage 15 the smile. Switching the trigger off comes last, after
// the effect has been placed at its position.
void Trigger_NpcEvent::Joined(int stage) {
    Manager* manager = Manager::Instance();
    SpeechSound();
    rt::SetActive(go_Npc, false);
    manager->Hud().ui_Img_NpcActive(true);
    const auto talk = stage == 33 ? EnumList::TALK::Arrow_Left : EnumList::TALK::Smile;
    manager->Hud().ui_Img_NpcTalk(EnumList::SPEECHBUBBLETYPE::Talk, talk, kTalkDelay);
    GetChrFx(Tm->position());
    gameObject()->SetActive(false);
}

void Trigger_NpcEvent::StartTalking() {
    Manager* manager = Manager::Instance();
    manager->Icons().ShowIconSpeechBubble(EnumList::SPEECHBUBBLETYPE::Talk, EnumList::TALK::Arrow_Left, FloorNum,
                                          tm_NpcHead.get(), kBubbleSize);
    SpeechSound();
    GetChrFx(Tm->position());
    rt::SetActive(go_Npc, true);
    if (info_Show && sc_ShowPlay) sc_ShowPlay->OnShowPlay(info_Show);
    // Here and below an earlier run is stopped before a new one starts, so a second call cannot
    // hand out two keys or show two timers.
    StopCoroutine(co_KeyEvent);
    co_KeyEvent = StartCoroutine(
        IE_DelayEvent([] { Manager::Instance()->AddItemKey(EnumList::TRIGGERITEMKEY::Key, 1); }, kKeyAfter));
    StopCoroutine(co_TimerEvent);
    co_TimerEvent = StartCoroutine(IE_DelayEvent(
        [this] { Manager::Instance()->Icons().ShowTimer(tm_NpcHead.get(), kTimerSeconds, kTimerOffsetY); }, kTimerAfter));
    StopCoroutine(co_NpcHide);
    // Sets the flag after the same delay as the key, so the NPC does not leave before the key is
    // due.
    co_NpcHide = StartCoroutine(IE_Trigger_NpcHideActive(kKeyAfter, true));
    manager->Hud().ui_Img_NpcActive(false);
}

// Waits until the hero is strictly to the right of the NPC's head, then clears the flag so this
// happens once. The head position is read before the NPC is switched off.
void Trigger_NpcEvent::HideCheck() {
    if (!bTriggerNpcHide || !tm_NpcHead) return;
    Manager* manager = Manager::Instance();
    const glm::vec3 head = tm_NpcHead->position();
    if (!manager->sc_Player || manager->GetPlayerPosX() <= head.x) return;
    SpeechSound();
    rt::SetActive(go_Npc, false);
    bTriggerNpcHide = false;
    manager->Hud().ui_Img_NpcActive(true);
    // Puts the effect at floor level instead of head height: a head on floor 2 gives twice
    // FloorHeight.
    GetChrFx({head.x, Info::FloorHeight * static_cast<float>(Info::GetFloorNum(head.y)), head.z});
}

void Trigger_NpcEvent::GetChrFx(const glm::vec3& at) { PoolManager::Instance()->Show_ObjectPool(kGetChrFx, at); }

// The callback is taken by value because the coroutine outlives the call; a reference to the
// caller's temporary would dangle after the wait. If the trigger is off or the game not in play
// when the delay ends, the callback is dropped, not put off.
rt::Co Trigger_NpcEvent::IE_DelayEvent(std::function<void()> callback, float delay) {
    co_await rt::WaitForSeconds{delay};
    if (isActiveAndEnabled() && Manager::Instance()->isGamePlay()) callback();
}

// The same test after the wait keeps a late timer from changing the flag on a trigger that is
// switched off.
rt::Co Trigger_NpcEvent::IE_Trigger_NpcHideActive(float delay, bool state) {
    co_await rt::WaitForSeconds{delay};
    if (isActiveAndEnabled() && Manager::Instance()->isGamePlay()) bTriggerNpcHide = state;
}

void Trigger_NpcEvent::Describe(rt::TypeDescription<Trigger_NpcEvent>& t) {
    t.Base<TriggerBase>();
    t.Field("go_Npc", &Trigger_NpcEvent::go_Npc)
        .Field("tm_NpcHead", &Trigger_NpcEvent::tm_NpcHead)
        .Field("sc_NpcAnimation", &Trigger_NpcEvent::sc_NpcAnimation)
        .Field("sc_ShowPlay", &Trigger_NpcEvent::sc_ShowPlay)
        .Field("info_Show", &Trigger_NpcEvent::info_Show)
        .Field("bTriggerNpcHide", &Trigger_NpcEvent::bTriggerNpcHide)
        .Field("bCheck", &Trigger_NpcEvent::bCheck)
        .Required("Coll_TriggerArea");
}
