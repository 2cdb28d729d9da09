/*
 * Turns clip names into numbered animator states and plays them with fades and follow-ups. Init
 * loads the shared controller, picks the variants and has AnimationList_Init lay this unit's clips
 * over it, while two maps remember the slot of each clip name. The play methods then look a name
 * up and address the animator by slot. A single handle, co_DelayPlay, holds the pending follow-up,
 * so a new play cancels the old one, except through CutscenePlay.
 */
#include "units/UnitAnimation.hpp"

#include "platform/animation/AnimatorOverrideController.hpp"
#include "platform/content/Resources.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Random.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

namespace {
constexpr int kMaxVariants = 3;  // idle0-idle2, run0-run2

std::string SlotState(int slot) { return "ani_" + std::to_string(slot); }

// The count is clamped to the variants that can exist: a template count of 0 acts as 1, and a
// count of 5 as 3.
std::string Variant(const char* stem, int count) {
    return stem + std::to_string(rt::Random::Range(0, std::clamp(count, 1, kMaxVariants)));
}
}  // namespace

void UnitAnimation::Describe(rt::TypeDescription<UnitAnimation>& t) {
    t.Field("sc_Ani", &UnitAnimation::sc_Ani)
        .Field("AnimationList", &UnitAnimation::AnimationList)
        .Field("AnimationLayerList", &UnitAnimation::AnimationLayerList)
        .Field("AnimationLoop", &UnitAnimation::AnimationLoop)
        .Field("AnimationLayerLoop", &UnitAnimation::AnimationLayerLoop)
        .Field("FootSound", &UnitAnimation::FootSound)
        .Field("Ani_IdleCount", &UnitAnimation::Ani_IdleCount)
        .Field("Ani_RunCount", &UnitAnimation::Ani_RunCount)
        .Field("Ani_DamageCount", &UnitAnimation::Ani_DamageCount)
        .Field("RunType", &UnitAnimation::RunType)
        .Field("IdleType", &UnitAnimation::IdleType);
}

// Filled before the first frame, so a unit left standing shows its slot-0 clip (its idle).
void UnitAnimation::Start() { Init(); }

// The play methods call this first, so a play that comes before Start still finds the maps filled.
// Without an animator or a controller bInit stays false, and the next call tries again.
void UnitAnimation::Init() {
    if (bInit || !sc_Ani) return;
    auto shared = rt::Resources::Load<rt::AnimatorController>("AniCtl/Chr");
    if (!shared) {
        spdlog::error("UnitAnimation on '{}': no controller \"AniCtl/Chr\"", gameObject()->name());
        return;
    }
    // Must come before AnimationList_Init, which builds its override on the controller the
    // animator holds.
    sc_Ani->SetController(shared);
    RunType = Variant("run", Ani_RunCount);
    IdleType = Variant("idle", Ani_IdleCount);
    bInit = true;
    AnimationList_Init();
}

void UnitAnimation::AnimationList_Init() {
    if (!sc_Ani || !sc_Ani->controller()) return;
    // Record keeps an entry that already exists, so without clearing, a second run would report
    // the same clips as listed twice.
    AnimationNum.clear();
    AnimationLayerNum.clear();
    auto slots = std::make_shared<rt::AnimatorOverrideController>(sc_Ani->controller());
    for (std::size_t i = 0; i < AnimationList.size(); ++i) {
        if (!AnimationList[i]) continue;  // an empty slot of the template keeps its placeholder
        const int slot = static_cast<int>(i);
        slots->SetClip(SlotState(slot), AnimationList[i]);
        Record(AnimationNum, AnimationList[i]->name, slot);
    }
    for (std::size_t j = 0; j < AnimationLayerList.size(); ++j) {
        if (!AnimationLayerList[j]) continue;
        // Entry j = 2 lands in slot 32, "ani_32". The base list therefore has room for 30 clips,
        // slots 0 to 29, before the two ranges would meet.
        const int slot = kLayerSlotBase + static_cast<int>(j);
        slots->SetClip(SlotState(slot), AnimationLayerList[j]);
        Record(AnimationLayerNum, AnimationLayerList[j]->name, slot);
    }
    if (AnimationLoop.size() != AnimationList.size())
        spdlog::warn("UnitAnimation on '{}': AnimationLoop has {} entries for {} clips; the missing ones count as one-shot",
                     gameObject()->name(), AnimationLoop.size(), AnimationList.size());
    slots->SetName("AnimationList");
    sc_Ani->SetController(slots);
}

// A name twice in one list is a template fault: the first slot keeps the name.
void UnitAnimation::Record(std::map<std::string, int>& slots, const std::string& clip, int slot) const {
    // On a duplicate, emplace changes nothing and returns the older entry, which is where the
    // message gets the slot that keeps the name.
    auto [found, added] = slots.emplace(clip, slot);
    if (!added)
        spdlog::error("UnitAnimation on '{}': clip '{}' is listed twice (slots {} and {}); slot {} plays it",
                      gameObject()->name(), clip, found->second, slot, found->second);
}

int UnitAnimation::SlotOf(const std::map<std::string, int>& slots, const std::string& name) {
    auto found = slots.find(name);
    if (found != slots.end()) return found->second;
    spdlog::warn("Ani Null : {}", name);
    return -1;
}

// Cancels the pending follow-up, resolves the name for the layer, fades to its state and, for a
// one-shot base clip, schedules followUp. An unknown name ends the call after the old follow-up
// has already been cancelled.
void UnitAnimation::Play(const std::string& name, const std::string& followUp, int layer, float crossFade) {
    Init();
    StopCoroutine();
    // Both layers ask the base list first, so a clip played here on the upper body (walking)
    // is listed in both.
    if (SlotOf(AnimationNum, name) < 0) return;
    int slot = 0;
    if (layer == 0) {
        slot = PlayNum = AnimationNum.at(name);
    } else if (layer == 1) {
        slot = SlotOf(AnimationLayerNum, name);
        if (slot < 0) return;
    }
    if (sc_Ani && sc_Ani->gameObject()->activeInHierarchy()) sc_Ani->CrossFade(SlotState(slot), crossFade, layer);
    // The wait is the clip's full length counted from this call, with no allowance for the fade: a
    // 1.2 s clip hands over after 1.2 s.
    if (ShouldFollow(slot, followUp)) DelayPlay(followUp, AnimationList[static_cast<std::size_t>(slot)]->length, 0.0f);
}

// Only one-shot clips of the base layer hand over to a follow-up.
bool UnitAnimation::ShouldFollow(int slot, const std::string& followUp) const {
    const auto index = static_cast<std::size_t>(slot);
    if (slot < 0 || index >= AnimationList.size()) return false;
    // A clip without a flag counts as one-shot: with 5 clips and 3 flags, clips 3 and 4 hand over.
    const bool looping = index < AnimationLoop.size() && AnimationLoop[index];
    return !looping && followUp != kNoFollowUp;
}

void UnitAnimation::Play(const std::string& name, int layer, float crossFade) { Play(name, IdleType, layer, crossFade); }

void UnitAnimation::Play(EnumList::ANIMATIONLIST ani, int layer, float crossFade) {
    using A = EnumList::ANIMATIONLIST;
    const std::string own(EnumName(ani));
    // The follow-up keeps a longer move together: a hammer swing goes on to the hammer idle, and a
    // climb start to the climbing clip. After death01 nothing follows, so no idle replaces it.
    switch (ani) {
        case A::idle: return Play(IdleType, IdleType, layer, crossFade);
        case A::runLoop: return Play("run0", "run0", layer, crossFade);
        case A::damage:
            return Play("damage" + std::to_string(rt::Random::Range(0, Ani_DamageCount)), IdleType, layer, crossFade);
        case A::finish01_start: return Play(own, "finish01_ing", layer, crossFade);
        case A::hammer01:
        case A::hammer02:
        case A::idle_hammer01: return Play(own, "hammer01_idle", layer, crossFade);
        case A::climb_start01:
        case A::climb_up01: return Play(own, "climb_ing01", layer, crossFade);
        case A::death01: return Play(own, kNoFollowUp, layer, crossFade);
        default: return Play(own, IdleType, layer, crossFade);
    }
}

void UnitAnimation::Play(const std::string& name) {
    Init();
    StopCoroutine();
    PlayBase(name);
}

void UnitAnimation::CutscenePlay(const std::string& name) {
    Init();
    PlayBase(name);
}

void UnitAnimation::PlayBase(const std::string& name) {
    const int slot = SlotOf(AnimationNum, name);
    if (slot >= 0 && sc_Ani) sc_Ani->CrossFade(SlotState(slot), 0.0f, 0);
}

// Uses find instead of SlotOf, so asking about a clip this unit lacks is a plain no without a
// warning in the log.
bool UnitAnimation::IsPlaying(const std::string& name) const {
    const auto slot = AnimationNum.find(name);
    if (slot == AnimationNum.end() || !sc_Ani) return false;
    const auto state = sc_Ani->GetCurrentState(0);
    return state && state->name == SlotState(slot->second);
}

void UnitAnimation::PlayRun() {
    Init();
    StopCoroutine();
    const int slot = SlotOf(AnimationNum, RunType);
    if (slot < 0 || !sc_Ani) return;
    PlayNum = slot;
    sc_Ani->Play(SlotState(slot), 0, rt::Random::Range(0.0f, 0.75f));
}

// Looks only in the upper-body list, unlike Play with layer 1, so the clip need not be in the base
// list. It also cancels the base layer's pending follow-up.
void UnitAnimation::PlayAttack(const std::string& name) {
    Init();
    StopCoroutine();
    const int slot = SlotOf(AnimationLayerNum, name);
    if (slot >= 0 && sc_Ani) sc_Ani->CrossFade(SlotState(slot), 0.0f, 1);
}

void UnitAnimation::DelayPlay(const std::string& name, float delay, float /*crossFade*/) {
    // Tested before the old follow-up is cancelled, so a call on an inactive unit changes nothing.
    if (!gameObject()->activeInHierarchy()) return;
    StopCoroutine();
    co_DelayPlay = StartCoroutine(IE_Play(name, delay));
}

// The name is taken by value because the coroutine outlives the call that started it, and with it
// any temporary string. It schedules nothing itself, so a follow-up is not followed by another.
rt::Co UnitAnimation::IE_Play(std::string name, float delay) {
    co_await rt::WaitForSeconds{delay};
    if (!gameObject()->activeInHierarchy()) co_return;
    const int slot = SlotOf(AnimationNum, name);
    if (slot >= 0 && sc_Ani) sc_Ani->Play(SlotState(slot), 0, 0.0f);
}

void UnitAnimation::SetLayerWeight(float weight) {
    if (sc_Ani) sc_Ani->SetLayerWeight(1, weight);
}

void UnitAnimation::StopCoroutine() {
    StopCoroutine(co_DelayPlay);
    co_DelayPlay.reset();
}

// Leaves co_DelayPlay alone: a follow-up already waiting still plays when its time comes.
void UnitAnimation::Stop() {
    if (sc_Ani) sc_Ani->Stop();
}
