/*
 * Sets up the game's types, manager and content, then drives the engine frame by frame to the map,
 * a stage or the upgrade screen. The stage and upgrade routes both go through the map first and
 * pass on its failure text unchanged.
 */
#include "BenchGame.hpp"

#include "app/GameTypes.hpp"
#include "app/ManagerWiring.hpp"
#include "core/Manager.hpp"
#include "meta/Menu.hpp"
#include "meta/up_Manager.hpp"
#include "platform/scene/GameObject.hpp"

BenchGame::BenchGame() {
    RegisterGameTypes(registry);
    WireManager();
    library = std::make_unique<rt::ContentLibrary>(registry);
    library->UseForSceneLoads();
}

bool BenchGame::StepUntil(const std::function<bool()>& done, double frame) {
    // At most 1200 steps, which is 20 s at 1/60 s a frame. The condition is asked before each
    // step, so one that already holds costs no frame.
    for (int i = 0; i < 1200 && !done(); ++i) engine.Step(frame);
    return done();
}

const char* BenchGame::OpenMap(double frame) {
    engine.LoadSceneNow("0_Loading");
    Manager* manager = Manager::Find();
    return StepUntil([&] { return manager->GetMode() == EnumList::MENU::Map; }, frame) ? nullptr : "no map";
}

const char* BenchGame::EnterStage(int stage, double frame) {
    if (const char* failed = OpenMap(frame)) return failed;
    Menu* menu = rt::FindObjectOfType<Menu>();
    menu->SetStage(stage);
    menu->btn_Start();
    Manager* manager = Manager::Find();
    if (!StepUntil([&] { return manager->isGamePlay(); }, frame)) return "no stage";
    return nullptr;
}

const char* BenchGame::EnterUpgradeScreen(double frame) {
    if (const char* failed = OpenMap(frame)) return failed;
    rt::FindObjectOfType<Menu>()->SceneMove_Upgrade();
    if (!StepUntil([] { return rt::FindObjectOfType<up_Manager>() != nullptr; }, frame)) return "no upgrade screen";
    return nullptr;
}
