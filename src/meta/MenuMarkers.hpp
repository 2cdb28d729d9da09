#pragma once
// The map's markers: one per stage and per cut-scene, their states as the progress sets them
// (a stage behind an unseen cut-scene stays locked), their clear marks, and the picking of a
// marker by a tap on the map or by the focus on the stage list.
class Menu;

class MenuMarkers {
public:
    explicit MenuMarkers(Menu& menu) : menu_(menu) {}

    void StageNum_Init();
    void ui_StageBtn_Update();
    void StageClear_Update();
    // The markers refreshed, then the given stage's marker selected.
    void ShowMapSelect(int num);
    void run_StageClick_Check();
    void run_FocusFollow();

private:
    Menu& menu_;
};
