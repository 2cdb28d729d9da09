// The frame's one move order, whatever asks for it: keys, the pad and fingers on the stage's
// move buttons together never make the hero faster, both directions held go the way pressed
// last, and letting go of the last move input turns the remembered way back to his facing.
#include "core/Manager.hpp"
#include "platform/scene/GameObject.hpp"
#include "presentation/TouchControls.hpp"
#include "units/UnitPlayer.hpp"

#include "support/EnumPrint.hpp"
#include "support/GameFixture.hpp"
#include "support/PlayerHands.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using UNITACTION = EnumList::UNITACTION;

// A stretch of the ground floor with nothing to climb or push a second's run either way.
constexpr float kOpenFloor = 13.0f;

class MoveOrders : public GameFixture {
protected:
    // The buttons stand throughout, as the settings can have them, so keys and fingers mix.
    MoveOrders() { TouchControls::SetShow(TouchControls::Show::Always); }
    ~MoveOrders() override { TouchControls::SetShow(TouchControls::Show::Auto); }
    void SetUp() override {
        GameFixture::SetUp();
        EnterStage0();
    }
    UnitPlayer& Hero() { return *manager->sc_Player; }
    float HeroX() { return manager->GetPlayerPosX(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
    void HeroAt(float x) {
        Hero().SetUnitPos({x, 0.0f, 0.0f});
        manager->CameraAttach();
        Frames(30);
        ASSERT_NE(Hero().MainState, UNITACTION::run);
    }
    std::string Finger(int id, const char* upDown, const char* button) {
        rt::GameObject* go = rt::GameObject::Find(button);
        if (!go) throw std::runtime_error(std::string("no ") + button + " on the interface");
        const glm::vec2 p = PlayerHands::PixelOf(*go);
        return fmt::format("touch {} {} {} {}", id, upDown, p.x, p.y);
    }
    // How far he goes in a number of frames once the given inputs hold him.
    float Run(const std::string& hold, const std::string& letGo, int frames) {
        HeroAt(kOpenFloor);
        hands.Next(hold);
        Frames(5);  // into his stride
        const float x0 = HeroX();
        Frames(frames);
        const float moved = HeroX() - x0;
        hands.Next(letGo);
        Frames(5);
        return moved;
    }

    PlayerHands hands{engine};
};

TEST_F(MoveOrders, AKeyAndAFingerOnTheSameWayMoveHimNoFasterThanTheKeyAlone) {
    const float byKey = Run("press D", "release D", 20);
    ASSERT_GT(byKey, 0.5f);
    const std::string down = Finger(1, "down", "btn_MoveRight"), up = Finger(1, "up", "btn_MoveRight");
    const float byFinger = Run(down, up, 20);
    EXPECT_NEAR(byFinger, byKey, 1e-4f);
    struct Case {
        const char* name;
        std::string hold, letGo;
    };
    const std::vector<Case> cases = {
        {"key and finger", "press D\n" + down, "release D\n" + up},
        {"two keys", "press D\npress RightArrow", "release D\nrelease RightArrow"},
        {"key and stick", "press D\npad LeftX 1", "release D\npad LeftX 0"},
        {"two fingers", down + "\n" + Finger(2, "down", "btn_MoveRight"), up + "\n" + Finger(2, "up", "btn_MoveRight")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Run(c.hold, c.letGo, 20), byKey, 1e-4f) << "one step a frame";
    }
}

TEST_F(MoveOrders, WithBothWaysHeldTheOnePressedLastWins) {
    struct Case {
        const char* name;
        std::string first, second, letGoSecond, letGoAll;
        float sign;  // the way the second input goes
    };
    const std::string leftDown = Finger(1, "down", "btn_MoveLeft"), leftUp = Finger(1, "up", "btn_MoveLeft");
    const std::vector<Case> cases = {
        {"right key, then left key", "press D", "press LeftArrow", "release LeftArrow", "release D", -1.0f},
        {"left key, then right key", "press A", "press RightArrow", "release RightArrow", "release A", 1.0f},
        {"stick right, then left key", "pad LeftX 1", "press A", "release A", "pad LeftX 0", -1.0f},
        {"right key, then a finger on left", "press D", leftDown, leftUp, "release D", -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroAt(kOpenFloor);
        hands.Next(c.first);
        Frames(10);
        const float x0 = HeroX();
        EXPECT_EQ(x0 > kOpenFloor, c.sign < 0.0f) << "the first input went its own way";
        hands.Next(c.second);
        Frames(20);
        const float x1 = HeroX();
        EXPECT_GT((x1 - x0) * c.sign, 0.5f) << "the input pressed last takes him";
        EXPECT_EQ(Hero().MainState, UNITACTION::run);
        hands.Next(c.letGoSecond);
        Frames(20);
        EXPECT_LT((HeroX() - x1) * c.sign, -0.5f) << "letting go of it hands him back to the one still held";
        hands.Next(c.letGoAll);
        Frames(5);
        EXPECT_NE(Hero().MainState, UNITACTION::run);
    }
}

// On the wall, a tap away from it and letting go leaves the next jump climbing, not leaping off.
TEST_F(MoveOrders, AfterTappingAwayFromTheWallTheNextJumpStillClimbs) {
    struct Case {
        const char* name;
        std::string tapDown, tapUp;
    };
    const std::vector<Case> cases = {
        {"key", "press LeftArrow", "release LeftArrow"},
        {"stick", "pad LeftX -1", "pad LeftX 0"},
        {"finger", Finger(1, "down", "btn_MoveLeft"), Finger(1, "up", "btn_MoveLeft")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroAt(3.0f);  // just short of the pillar up to the first floor
        hands.Next("press RightArrow\ntap UpArrow");
        ASSERT_TRUE(RunUntil([&] { return Hero().MainState == UNITACTION::climb_ing; }, 2.0)) << "he caught the pillar";
        hands.Next("release RightArrow");
        Frames(5);
        hands.Next(c.tapDown);
        Frames(3);
        hands.Next(c.tapUp);
        Frames(3);
        ASSERT_EQ(Hero().MainState, UNITACTION::climb_ing) << "still on the wall";
        EXPECT_EQ(manager->MoveJoystickDir(), Hero().Dir) << "the remembered way is his facing again";
        const float y0 = manager->GetPlayerPos().y;
        hands.Next("tap UpArrow");
        Frames(2);
        EXPECT_TRUE(Hero().MainState == UNITACTION::climb_up || Hero().MainState == UNITACTION::climb_end)
            << "he climbs instead of leaping off; state " << Hero().MainState;
        ASSERT_TRUE(RunUntil([&] { return Hero().MainState == UNITACTION::idle; }, 3.0));
        EXPECT_GT(manager->GetPlayerPos().y, y0) << "and ends higher up";
        Hero().SetUnitPos({3.0f, 0.0f, 0.0f});
    }
}

}  // namespace
