#pragma once
// The map's tutorial hints, one speech bubble at a time: the prologue a new player's first map
// opens on, the first stage and its start, the upgrade screen after the first wins, the second
// stage once the upgrade screen has been seen.
// Each step is remembered in a tutorial flag so that a hint once followed never comes back.
#include <glm/vec3.hpp>

class Menu;
namespace rt {
class GameObject;
}

class MenuTutorial {
public:
    static constexpr int kGacha = 0, kFirstStage = 1, kUpgrade = 2, kAfterPrologue = 4, kSecondStage = 5;
    static constexpr int kLastTutoStage = 3;  // the hints are for the first stages only

    explicit MenuTutorial(Menu& menu) : menu_(menu) {}

    void ShowTuto(int n);
    void HideTuto();
    // The hints the map opens with.
    void OpenChecks();
    // A cut-scene closed: dragging comes back, unless the first stage still waits to be picked.
    void SceneClosed();
    void Tuto_SelectStage(rt::GameObject* go);
    void Tuto_LockOff(rt::GameObject* go);

private:
    static constexpr int kPrologue = 0;  // the cut-scene a new player's first map opens on
    static constexpr glm::vec3 kPrologueCamera{10.5f, 0.8f, 0.0f};

    // A fresh save: the prologue plays at once, the map held still behind it. True when it does.
    bool Tuto_Cutscene_Check();
    void Tuto_Stage1_Check();
    void Tuto_Upgread_Check();
    void Tuto_Stage1Check();
    void LockDragging(bool state);

    Menu& menu_;
};
