#include "app/StageRun.hpp"

#include "core/Manager.hpp"
#include "meta/Menu.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/time/Time.hpp"

#include <spdlog/spdlog.h>

namespace {
// Long enough to see the result, short enough for a test run.
constexpr float kResultSeconds = 2.0f;
constexpr const char* kMapScene = "1_Menu";
}  // namespace

StageRun::StageRun(int stage, std::function<void(float)> enterAgain)
    : stage_(stage), enterAgain_(std::move(enterAgain)) {
    // The run goes straight into its stage: a fresh save's prologue counts as seen, as its skip
    // would, before the map can open on it.
    rt::SceneManager::AddSceneLoadedHook([this](rt::Scene& scene) {
        if (!entered_ && scene.name() == kMapScene)
            if (Manager* manager = Manager::Find()) manager->SetMaxCutsceneNum(1);
    });
}

void StageRun::Update() {
    const Manager* manager = Manager::Find();
    if (!manager || manager->GetMode() == lastMode_) return;
    lastMode_ = manager->GetMode();
    switch (lastMode_) {
    case EnumList::MENU::Map:
        if (Menu* menu = rt::FindObjectOfType<Menu>(); menu && (!entered_ || enterAgain_)) {
            if (entered_)
                enterAgain_(rt::Time::realtimeSinceStartup() - firstEntry_);
            else
                firstEntry_ = rt::Time::realtimeSinceStartup();
            entered_ = true;
            spdlog::info("--stage {}: entering it from the map", stage_);
            menu->SetStage(stage_);
            menu->btn_Start();
        }
        break;
    case EnumList::MENU::StageComplete:
    case EnumList::MENU::YouDie:
        StartCoroutine(BackToMap());
        break;
    default:
        break;
    }
}

rt::Co StageRun::BackToMap() {
    co_await rt::WaitForSecondsRealtime{kResultSeconds};
    Manager::Instance()->btn_GoMenu();
}
