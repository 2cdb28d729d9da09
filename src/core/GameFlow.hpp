#pragma once
// The road of the game: the modes with their cameras and interface roots, the map opening,
// entering a stage, and the stage ending as won or lost.
#include "core/EnumList.hpp"
#include "platform/time/Co.hpp"

#include <glm/vec3.hpp>

class Manager;

class GameFlow {
public:
    explicit GameFlow(Manager& manager) : manager_(manager) {}

    void ModeChange(EnumList::MENU menu);
    void Menu_Init();
    void GamePlay_Init(const glm::vec3& position);
    void GameStart(float delay);
    void StageComplete();
    void YouDie();

private:
    void BaseInfo_Init();
    // The stage has ended already, won or lost.
    bool StageOver() const;
    // The HUD's stage information and the zombies of the scene.
    void ZombieList_Init();
    void NpcList_Init();
    // The HUD's second-gun and item buttons follow what the played hero has equipped.
    void EquipButtons_Init();
    rt::Co IE_GameStart(float delay);
    rt::Co IE_GamePlay_Init(glm::vec3 position);
    bool ManagerActive() const;

    Manager& manager_;
};
