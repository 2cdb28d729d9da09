#pragma once
// Drives one unit's animator. Every unit shares the numbered slot layout of "AniCtl/Chr"; at
// start-up the unit fills the slots with its own clips, base clips in "ani_0"... and upper-body
// clips from "ani_30", so callers play animations by clip name. A one-shot clip on the base layer
// is followed, when it ends, by another clip (the unit's idle unless told otherwise).
#include "core/EnumList.hpp"
#include "platform/animation/AnimationClip.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"
#include "platform/time/Co.hpp"
#include "platform/time/CoHandle.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {
template <class T>
class TypeDescription;
}  // namespace rt

class UnitAnimation : public rt::Behaviour {
public:
    static constexpr int kLayerSlotBase = 30;
    // A follow-up name that means "nothing follows".
    static constexpr const char* kNoFollowUp = "0";

    static void Describe(rt::TypeDescription<UnitAnimation>& t);

    using rt::Behaviour::StopCoroutine;  // keep the handle form visible

    rt::Ref<rt::Animator> sc_Ani;
    std::vector<std::shared_ptr<rt::AnimationClip>> AnimationList, AnimationLayerList;
    std::map<std::string, int> AnimationNum, AnimationLayerNum;
    std::vector<bool> AnimationLoop, AnimationLayerLoop;
    bool FootSound = false;
    int PlayNum = -1, Ani_IdleCount = 1, Ani_RunCount = 1, Ani_DamageCount = 1;
    std::string RunType = "run0", IdleType = "idle0";
    rt::CoHandle co_DelayPlay;
    bool bInit = false;
    int OldPlayNum = 0;

    // Once per unit: picks its idle and run variants and fills the shared slots with its clips.
    void Init();
    void AnimationList_Init();

    void Play(const std::string& name, const std::string& followUp, int layer, float crossFade);
    void Play(const std::string& name, int layer, float crossFade);  // followed by IdleType
    void Play(EnumList::ANIMATIONLIST ani, int layer, float crossFade);
    void Play(const std::string& name);  // base layer, no fade, nothing follows
    // Like Play(name), but a follow-up already pending still comes.
    void CutscenePlay(const std::string& name);
    // The unit's run variant from a random place in its stride, so a crowd is out of step.
    void PlayRun();
    // Upper-body layer, over whatever the legs do.
    void PlayAttack(const std::string& name);
    void DelayPlay(const std::string& name, float delay, float crossFade);
    void SetLayerWeight(float weight);
    // Whether the base layer plays, or fades into, the clip `name`.
    bool IsPlaying(const std::string& name) const;
    void StopCoroutine();  // cancels the pending follow-up
    void Stop();

protected:
    void Start() override;

private:
    rt::Co IE_Play(std::string name, float delay);
    // The base-layer play of Play(name) and CutscenePlay.
    void PlayBase(const std::string& name);
    // The slot of `name` in `slots`, or -1 with "Ani Null : " logged.
    static int SlotOf(const std::map<std::string, int>& slots, const std::string& name);
    bool ShouldFollow(int slot, const std::string& followUp) const;
    void Record(std::map<std::string, int>& slots, const std::string& clip, int slot) const;
};
