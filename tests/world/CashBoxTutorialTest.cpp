// The cash-box lesson of the second stage's first level: the first box is set out for the
// player once, and the save folder remembers it when the game starts again.
#include "world/MapCombineCheck.hpp"

#include "app/GameTypes.hpp"
#include "core/Manager.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Engine.hpp"
#include "world/Trigger_CashBox.hpp"

#include "support/TempDataFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// One run of the game entering the stage: whether its first cash box was set out for the lesson.
bool LessonGiven() {
    rt::Engine engine;
    rt::TypeRegistry registry;
    RegisterGameTypes(registry);
    rt::ContentLibrary library{registry};
    Manager* manager = Manager::Instance();
    manager->SetCurrentStageNum(1);
    manager->SetStageLv(0);
    auto* go = rt::GameObject::Create("MapCombineCheck");
    go->SetActive(false);
    auto* stage = go->AddComponent<MapCombineCheck>();
    for (int i = 0; i < 2; ++i) {
        auto* box = rt::GameObject::Create("CashBox_" + std::to_string(i));
        box->transform()->SetParent(go->transform());
        stage->CashBoxList.emplace_back(box->AddComponent<Trigger_CashBox>());
    }
    go->SetActive(true);
    return stage->CashBoxList[0]->transform()->parent() == nullptr;
}

TEST(CashBoxTutorial, IsGivenOnceAndRememberedWhenTheGameStartsAgain) {
    TempDataFolder data;
    EXPECT_TRUE(LessonGiven());
    EXPECT_FALSE(std::filesystem::is_empty(data.saves()));
    EXPECT_FALSE(LessonGiven()) << "after a restart with the same save folder";
}

}  // namespace
