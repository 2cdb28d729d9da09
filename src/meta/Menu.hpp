#pragma once
// The stage-select map. Its first frame sets the manager up for the map; a stage is picked with
// SetStage and entered with btn_Start; btn_Quit asks before the game ends.
#include "platform/scene/Behaviour.hpp"

#include <string>

namespace rt {
class GameObject;
}

class Menu : public rt::Behaviour {
public:
    int CurrentNum = 0;  // the selected stage

    // Selects a stage (negative numbers are ignored) and stores it as the current one.
    void SetStage(int stageNum);
    // Both ways off the map save the base information first: the map reloads it from the save
    // files when it opens again. Enters the selected stage.
    void btn_Start();
    // A stage's scene: "Stage_" followed by the number.
    static std::string SceneOf(int stageNum);
    // Leaves the map for the upgrade screen.
    void SceneMove_Upgrade();
    // Asks in a dialog over the pressed button's interface, starting on "cancel"; "quit" ends
    // the game.
    void btn_Quit(rt::GameObject* sender);

protected:
    void Start() override;
};
