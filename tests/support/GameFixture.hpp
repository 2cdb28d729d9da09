#pragma once
// The real game headless on the real content, from the loading screen on: the scenario tests'
// common ground (a temporary data folder, the engine, the content and the manager).
#include "core/EnumList.hpp"
#include "app/GameTypes.hpp"
#include "core/Manager.hpp"
#include "meta/Menu.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Engine.hpp"

#include "support/TempDataFolder.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes(registry);
        library.UseForSceneLoads();
        engine.LoadSceneNow("0_Loading");
        manager = Manager::Find();
        ASSERT_NE(manager, nullptr);
    }

    std::string SceneName() { return engine.activeScene().name(); }

    // Steps 1/60 s frames until `done` holds; false when it did not within the time given.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            engine.Step(1.0 / 60.0);
        }
        return done();
    }

    void ToMap() { ASSERT_TRUE(RunUntil([&] { return manager->GetMode() == EnumList::MENU::Map; })); }

    void EnterStage0() {
        ToMap();
        auto* menu = rt::FindObjectOfType<Menu>();
        ASSERT_NE(menu, nullptr);
        menu->SetStage(0);
        menu->btn_Start();
        ASSERT_TRUE(RunUntil([&] { return manager->isGamePlay(); }));
        ASSERT_EQ(SceneName(), "Stage_0");
    }

    TempDataFolder data;  // before the engine: its objects save while they go
    rt::Engine engine;
    rt::TypeRegistry registry;
    rt::ContentLibrary library{registry};
    Manager* manager = nullptr;
};
