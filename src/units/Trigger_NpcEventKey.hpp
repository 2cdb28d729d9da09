#pragma once
// Where the first survivor's arrival starts an in-game event and a show on him; on two stages a
// countdown marker then stands over him. Once only.
#include "world/TriggerBase.hpp"

#include <memory>

struct IngameEventList;
struct Info_ShowInfo;

class Trigger_NpcEventKey : public TriggerBase {
public:
    static void Describe(rt::TypeDescription<Trigger_NpcEventKey>& t);

    static constexpr float kTimerSeconds = 10.0f;
    static constexpr float kTimerOffsetY = -0.5f;

    std::shared_ptr<IngameEventList> info_Evenet;
    std::shared_ptr<Info_ShowInfo> info_Show;
    bool bActive = false;

protected:
    void Start() override;
    void Update() override;

private:
    // What this stage adds when the survivor arrives.
    void OnStageEvent(rt::Transform* npc);
};
