#pragma once
// The selected stage and difficulty level: the camera's glide to the stage, the level chosen on
// selecting it, the locks between its levels as the star codes set them, and the stage list
// scrolled to it.
#include <glm/vec3.hpp>

class Menu;
namespace rt {
class GameObject;
}

class MenuStageSelect {
public:
    explicit MenuStageSelect(Menu& menu) : menu_(menu) {}

    // Where the stage list stands for the first stage.
    void Init();
    void SetStage(int stageNum);
    void SelectStage(int stageNum);
    void btn_SelectLevel(rt::GameObject* button);
    void SetStageLv(int lv);
    void ShowStageLvLock(int stageNum);
    int FirstOpenLevel(int stageNum);
    int StarCode(int lv, int stageNum);
    bool LevelOpen(int lv, int stageNum);

private:
    void ScrollViewPos_Update(int stage);

    Menu& menu_;
    glm::vec3 listOrigin_{0.0f};
};
