#pragma once
// The stage-select map. Its first frame sets the manager up for the map; a stage is picked with
// SetStage and entered with btn_Start.
#include "platform/scene/Behaviour.hpp"

class Menu : public rt::Behaviour {
public:
    int CurrentNum = 0;  // the selected stage

    // Selects a stage (negative numbers are ignored) and stores it as the current one.
    void SetStage(int stageNum);
    // Enters the selected stage: its scene is "Stage_" followed by the number.
    void btn_Start();
    // Leaves the map for the upgrade screen.
    void SceneMove_Upgrade();

protected:
    void Start() override;
};
