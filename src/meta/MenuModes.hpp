#pragma once
// The map's modes: the map itself, a cut-scene, the shop and the daily money each take the
// screen, the popups over blur 0; closing any of them brings the map back.
#include "core/EnumList.hpp"

class Menu;

class MenuModes {
public:
    explicit MenuModes(Menu& menu) : menu_(menu) {}

    void ModeChange(EnumList::MENU menu);
    void ShowCutscene(int cutsceneNum, int unLockStageNum);
    void SeeCutscene(int cutsceneNum, int unLockStageNum);
    void ShowBtnSceneClose();
    void ShowBtnSceneEnding();
    void btn_SceneClose();
    void btn_OpenShop();
    void btn_ShopClose();
    void btn_DailyMoneyMenu();
    // Button 0 stays through a cut-scene; 1 closes an ordinary one, 2 the ending; -1 none.
    void ShowCutsceneButtons(int last);
    void ShowBlur(int n);
    void BlurHideAll();

private:
    // The bubbles and the like a cut-scene made on the interface go with it.
    void CutsceneUiDestroy();
    // A cut-scene's end: its close (1) or ending (2) button over the second blur, its bubbles gone.
    void ShowSceneEndButton(int button);

    Menu& menu_;
};
