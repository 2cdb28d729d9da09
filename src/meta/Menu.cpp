#include "meta/Menu.hpp"

#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "platform/scene/SceneManager.hpp"

#include <string>

void Menu::Start() {
    Manager* manager = Manager::Instance();
    manager->Menu_Init();
    Sound::Instance()->SoundState_Update();
    Sound::Instance()->Bgm(Sound::BGMLIST::Map);
    CurrentNum = manager->GetCurrentStageNum();
}

void Menu::SetStage(int stageNum) {
    if (stageNum < 0) return;
    CurrentNum = stageNum;
    Manager::Instance()->SetCurrentStageNum(CurrentNum);
}

void Menu::btn_Start() {
    Manager* manager = Manager::Instance();
    manager->SetCurrentStageNum(CurrentNum);
    // Saved now: the map reloads the progress from its files, whichever way it is come back to.
    manager->Save_BaseInfo();
    rt::SceneManager::LoadScene(SceneOf(CurrentNum));
}

std::string Menu::SceneOf(int stageNum) { return "Stage_" + std::to_string(stageNum); }

void Menu::SceneMove_Upgrade() {
    Manager* manager = Manager::Instance();
    manager->Save_BaseInfo();
    manager->ModeChange(EnumList::MENU::Upgread);
    rt::SceneManager::LoadScene("2_Upgread");
}
