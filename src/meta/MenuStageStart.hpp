#pragma once
// Leaving the map: a stage started for a step of health, or the upgrade screen opened; the
// progress is saved on the way out.
#include <string>

class Menu;

class MenuStageStart {
public:
    explicit MenuStageStart(Menu& menu) : menu_(menu) {}

    void btn_Start();
    void SceneMove_Upgrade();
    // A stage's scene: "Stage_" followed by the number.
    static std::string SceneOf(int stageNum);
    void LeaveFor(const std::string& scene);

private:
    Menu& menu_;
};
