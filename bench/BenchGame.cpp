#include "BenchGame.hpp"

#include "app/GameTypes.hpp"
#include "app/ManagerWiring.hpp"
#include "core/Manager.hpp"
#include "meta/Menu.hpp"
#include "platform/scene/GameObject.hpp"

#include <functional>

BenchGame::BenchGame() {
    RegisterGameTypes(registry);
    WireManager();
    library = std::make_unique<rt::ContentLibrary>(registry);
    library->UseForSceneLoads();
}

const char* BenchGame::EnterStage(int stage, double frame) {
    engine.LoadSceneNow("0_Loading");
    const auto until = [this, frame](const std::function<bool()>& done) {
        for (int i = 0; i < 1200 && !done(); ++i) engine.Step(frame);
        return done();
    };
    Manager* manager = Manager::Find();
    if (!until([&] { return manager->GetMode() == EnumList::MENU::Map; })) return "no map";
    Menu* menu = rt::FindObjectOfType<Menu>();
    menu->SetStage(stage);
    menu->btn_Start();
    if (!until([&] { return manager->isGamePlay(); })) return "no stage";
    return nullptr;
}
