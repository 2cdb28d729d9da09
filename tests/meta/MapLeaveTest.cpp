// Leaving the map on the real game keeps the stage picked on it: the map reloads the progress
// from the save files when it opens again, so what was picked must be saved on the way out.
#include "core/Manager.hpp"
#include "meta/Menu.hpp"
#include "platform/scene/GameObject.hpp"

#include "support/DeveloperKeysOn.hpp"
#include "support/GameFixture.hpp"
#include "support/PlayerHands.hpp"
#include "support/RecordBytes.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

using MENU = EnumList::MENU;

// Stage 3 reached and picked in an earlier session, the prologue seen.
constexpr const char* kEarlierSave = "0/0/3/3/3000/0/0/0/1/0";

class MapLeave : public GameFixture {
protected:
    void SetUp() override {
        std::filesystem::create_directories(data.saves());
        record_bytes::WriteFile(data.saves() / "BaseInfo.dat", record_bytes::Encode(kEarlierSave));
        GameFixture::SetUp();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
    // A finger's tap at the middle of a shown interface object.
    void Tap(const std::string& name) {
        rt::GameObject* go = rt::GameObject::Find(name);
        if (!go) throw std::runtime_error("no " + name + " is shown");
        const glm::vec2 p = PlayerHands::PixelOf(*go);
        ASSERT_EQ(hands.ui().HitTest(p), go) << name << " takes the tap at " << p.x << "," << p.y << " hit " << (hands.ui().HitTest(p) ? hands.ui().HitTest(p)->name() : "none") << " scale " << go->transform()->localScale().x;
        hands.Next(fmt::format("touch 2 down {} {}", p.x, p.y));
        Frames(1);
        hands.Next(fmt::format("touch 2 up {} {}", p.x, p.y));
        Frames(1);
    }
    // Picks stage 0 on the map, leaves it and comes back: stage 0 is current, on the map and on disk.
    void ExpectPickKept(const std::function<void()>& leaveAndReturn) {
        ToMap();
        Frames(40);  // the camera has glided to the picked stage
        ASSERT_EQ(manager->GetCurrentStageNum(), 3) << "the earlier pick";
        Tap("StageBtn@0");  // the first stage's marker
        ASSERT_EQ(manager->GetCurrentStageNum(), 0);
        leaveAndReturn();
        ASSERT_TRUE(RunUntil([&] { return SceneName() == "1_Menu" && manager->GetMode() == MENU::Map; }));
        EXPECT_EQ(manager->GetCurrentStageNum(), 0);
        EXPECT_EQ(rt::FindObjectOfType<Menu>()->CurrentNum, 0) << "the map's own pick";
        EXPECT_EQ(SavedBaseInfo(), "0/0/0/3/3000/0/0/0/1/0");
    }
    std::string SavedBaseInfo() const {
        return record_bytes::Decode(record_bytes::ReadFile(data.saves() / "BaseInfo.dat")).value_or("(unreadable)");
    }

    PlayerHands hands{engine};
};

TEST_F(MapLeave, TheStagePickedOnTheMapStaysCurrentAfterThePauseWindowLeavesItsStage) {
    ExpectPickKept([&] {
        Tap("go_btn_Start");
        ASSERT_TRUE(RunUntil([&] { return manager->isGamePlay(); }));
        ASSERT_EQ(SceneName(), "Stage_0");
        hands.Next("tap Escape");
        Frames(2);
        Tap("btn_Exit_Game");
    });
}

TEST_F(MapLeave, TheStagePickedOnTheMapStaysCurrentAfterTheUpgradeScreen) {
    const DeveloperKeysOn developer;  // the upgrade screen has no way back of its own yet
    ExpectPickKept([&] {
        Tap("go_btn_upgrade");
        ASSERT_TRUE(RunUntil([&] { return SceneName() == "2_Upgread"; }));
        hands.Next("tap 0");  // the developer key to the map
    });
}

}  // namespace
