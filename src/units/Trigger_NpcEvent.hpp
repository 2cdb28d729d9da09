#pragma once
// A survivor the hero meets on some stages, with that stage's little script: on 15 and 33 he
// waits, turned away, and joins the HUD when the hero reaches him; on 18, 24 and 39 he appears,
// talks, hands over a key 13 s later and leaves once the hero has gone past him. The delayed
// steps happen only while the trigger is on and the stage is being played.
#include "core/Trigger_NpcEventEnums.hpp"
#include "platform/scene/Ref.hpp"
#include "platform/time/Co.hpp"
#include "platform/time/CoHandle.hpp"
#include "world/TriggerBase.hpp"

#include <functional>
#include <memory>

class ShowPlay;
class UnitAnimation;
struct Info_ShowInfo;

namespace rt {
class GameObject;
}

class Trigger_NpcEvent : public TriggerBase, public Trigger_NpcEventEnums {
public:
    static void Describe(rt::TypeDescription<Trigger_NpcEvent>& t);

    static constexpr float kKeyAfter = 13.0f;
    static constexpr float kTimerAfter = 3.0f;
    static constexpr float kTimerSeconds = 10.0f;
    static constexpr float kTimerOffsetY = 0.1f;
    static constexpr float kBubbleSize = 0.1f;
    static constexpr float kTalkDelay = 2.0f;

    rt::Ref<rt::GameObject> go_Npc;       // the survivor as shown
    rt::Ref<rt::Transform> tm_NpcHead;    // above his head
    rt::Ref<UnitAnimation> sc_NpcAnimation;
    rt::Ref<ShowPlay> sc_ShowPlay;
    std::shared_ptr<Info_ShowInfo> info_Show;
    bool bTriggerNpcHide = false;  // he leaves once the hero is past him
    bool bCheck = true;

    void OnEvent(TYPE type);

protected:
    void OnEnable() override;
    void FixedUpdate() override;

private:
    void StartWaiting();  // stages 15 and 33
    void Joined(int stage);
    void StartTalking();  // stages 18, 24 and 39
    void HideCheck();
    void GetChrFx(const glm::vec3& at);
    // Waits `delay` game seconds, then acts only if the trigger is still on and play goes on.
    rt::Co IE_DelayEvent(std::function<void()> callback, float delay);
    rt::Co IE_Trigger_NpcHideActive(float delay, bool state);

    rt::CoHandle co_KeyEvent, co_TimerEvent, co_NpcHide;
};
