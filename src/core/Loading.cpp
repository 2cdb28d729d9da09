#include "core/Loading.hpp"

#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/time/Time.hpp"

#include <spdlog/spdlog.h>

namespace {
constexpr float kLoadingSeconds = 1.5f;
}

void Loading::Start() { Init(); }

void Loading::Init() {
    Manager* manager = Manager::Instance();
    manager->ModeChange(EnumList::MENU::Loading);
    manager->Text_LanguageNum = 2;
    bUpdate = true;
    spdlog::info("loading screen: start-up done");
}

void Loading::Update() {
    if (!bUpdate) return;
    LoadingTime += rt::Time::deltaTime();
    if (LoadingTime > kLoadingSeconds) rt::SceneManager::LoadScene("1_Menu");
}

void Loading::Describe(rt::TypeDescription<Loading>& t) {
    t.Field("go_Loading", &Loading::go_Loading);
}
