#include "meta/Menu.hpp"

#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "core/ui_Text_Localization.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/ui/dialog/UiDialogService.hpp"
#include "platform/ui/widgets/UiRoot.hpp"

#include <string>

namespace {

constexpr int kTextQuitGame = 48;
constexpr int kTextQuitQuestion = 49;
constexpr int kTextCancel = 50;

}  // namespace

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

void Menu::btn_Quit(rt::GameObject* sender) {
    rt::ui::UiRoot* root = sender ? sender->GetComponentInParent<rt::ui::UiRoot>() : nullptr;
    if (!root) return;
    Sound::Instance()->Play(Sound::SOUNDMENU::Btn_Samll);
    rt::DialogRequest request;
    request.title = ui_Text_Localization::GetLocalizationText(kTextQuitGame);
    request.text = ui_Text_Localization::GetLocalizationText(kTextQuitQuestion);
    request.buttons[static_cast<std::size_t>(rt::DialogChoice::Positive)] = {
        ui_Text_Localization::GetLocalizationText(kTextQuitGame), [] { rt::Application::Quit(); }};
    request.buttons[static_cast<std::size_t>(rt::DialogChoice::Negative)] = {
        ui_Text_Localization::GetLocalizationText(kTextCancel), nullptr};
    request.focused = rt::DialogChoice::Negative;
    rt::ui::UiDialogService(*root->gameObject()).Show(std::move(request));
}
