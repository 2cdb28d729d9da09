// The hero played by hand on the real content: keys and the gamepad through the control table,
// fingers and the mouse on the stage's control buttons, and the loading screen's Q.
#include "core/Manager.hpp"
#include "core/PlayControls.hpp"
#include "core/csKey.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/PointerHandler.hpp"
#include "presentation/Ctl_Button.hpp"
#include "presentation/TouchControls.hpp"
#include "units/UnitAnimation.hpp"
#include "units/UnitPlayer.hpp"
#include "world/ZS_Camera.hpp"

#include "support/DeveloperKeysOn.hpp"
#include "support/EnumPrint.hpp"
#include "support/GameFixture.hpp"
#include "support/PlayerHands.hpp"
#include "support/StageRig.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using UNITACTION = EnumList::UNITACTION;

// A stretch of the ground floor with nothing to climb or push a second's run either way.
constexpr float kOpenFloor = 13.0f;

// The player's hands on a game that has a manager and an engine: the whole game or a small stage.
template <class Game>
class HeroHands : public Game {
protected:
    // The buttons stand throughout, as the settings can have them, so the mouse reaches them too.
    HeroHands() { TouchControls::SetShow(TouchControls::Show::Always); }
    ~HeroHands() override { TouchControls::SetShow(TouchControls::Show::Auto); }
    UnitPlayer& Hero() { return *this->manager->sc_Player; }
    float HeroX() { return this->manager->GetPlayerPosX(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) this->engine.Step(1.0 / 60.0);
    }
    // Standing on the ground floor at x, with the camera on him.
    void HeroAt(float x) {
        Hero().SetUnitPos({x, 0.0f, 0.0f});
        this->manager->CameraAttach();
        Frames(30);
        ASSERT_NE(Hero().MainState, UNITACTION::run);
    }
    rt::GameObject& HudButton(const std::string& name) {
        rt::GameObject* go = rt::GameObject::Find(name);
        if (!go) throw std::runtime_error("no " + name + " on the interface");
        return *go;
    }
    std::string At(const std::string& button) {
        const glm::vec2 p = PlayerHands::PixelOf(HudButton(button));
        return fmt::format("{} {}", p.x, p.y);
    }

    PlayerHands hands{this->engine};
};

// The loading scene's hero, stage camera and control buttons in play on a ground floor as long as
// the first stage's, with a pillar like its pillar up to the first floor.
class HeroControls : public HeroHands<StageRig> {
protected:
    void SetUp() override {
        AddHero();
        AddStageCamera();
        AddHud();
        Box("BG_COLL", -2.0f, -0.5f, 32.0f, 0.5f);
        Box("CLIMB", 3.6f, 0.0f, 0.4f, 2.1f);
        Play(glm::vec3(0.0f));
    }
};

// The whole game, for the ways between the loading screen, the map and a stage.
class HeroControlsInGame : public HeroHands<GameFixture> {};

// How each way of moving is held and let go, and which way it walks.
struct MoveCase {
    const char* hold;
    const char* letGo;
    float sign;
};

TEST_F(HeroControls, EveryMoveBindingWalksTheHeroWithTheCameraAndLettingGoStopsHim) {
    const std::vector<MoveCase> cases = {
        {"press RightArrow", "release RightArrow", 1.0f}, {"press D", "release D", 1.0f},
        {"pad LeftX 1", "pad LeftX 0", 1.0f},           {"pad DPadRight down", "pad DPadRight up", 1.0f},
        {"press LeftArrow", "release LeftArrow", -1.0f}, {"press A", "release A", -1.0f},
        {"pad LeftX -0.8", "pad LeftX 0", -1.0f},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.hold);
        HeroAt(kOpenFloor);
        const float x0 = HeroX();
        const float camera0 = manager->GetCamaraPosX();
        hands.Next(c.hold);
        Frames(30);
        EXPECT_EQ(Hero().MainState, UNITACTION::run);
        EXPECT_GT((HeroX() - x0) * c.sign, 0.5f) << "half a second of running";
        EXPECT_GT((manager->GetCamaraPosX() - camera0) * c.sign, 0.3f) << "the camera follows";
        EXPECT_FLOAT_EQ(manager->sc_Camera->MoveSpeed * c.sign, Hero().MoveSpeed_Run) << "told his pace and way";
        hands.Next(c.letGo);
        Frames(2);
        EXPECT_NE(Hero().MainState, UNITACTION::run);
        const float stoppedAt = HeroX();
        Frames(20);
        EXPECT_FLOAT_EQ(HeroX(), stoppedAt) << "he stays where he stopped";
    }
}

TEST_F(HeroControls, EveryJumpBindingJumps) {
    for (const char* jump : {"tap UpArrow", "tap W", "tap Space", "pad A down"}) {
        SCOPED_TRACE(jump);
        HeroAt(kOpenFloor);
        hands.Next(jump);
        Frames(2);
        EXPECT_EQ(Hero().MainState, UNITACTION::jump);
        float peak = 0.0f;
        for (int i = 0; i < 60; ++i, Frames(1)) peak = std::max(peak, manager->GetPlayerPos().y);
        EXPECT_GT(peak, 0.4f) << "he left the floor";
        EXPECT_EQ(manager->GetPlayerPos().y, 0.0f) << "and back on the floor";
        hands.Next("pad A up");
    }
}

TEST_F(HeroControlsInGame, PlayKeysDoNothingOnTheMapOrWhileTheStageIsNotPlayed) {
    ToMap();
    const glm::vec3 onMap = manager->GetPlayerPos();
    hands.Next("press RightArrow\npress Space");
    Frames(30);
    EXPECT_EQ(manager->GetPlayerPos(), onMap) << "the map";
    hands.Next("release RightArrow\nrelease Space");

    EnterStage0();
    Frames(2);
    manager->GameStop();
    hands.Next("press RightArrow\ntap UpArrow");
    Frames(30);
    EXPECT_EQ(manager->GetPlayerPos(), glm::vec3(0.0f)) << "a stage that is not being played";
    EXPECT_EQ(Hero().MainState, UNITACTION::idle);
}

TEST_F(HeroControlsInGame, QEmptiesThePreferencesOnlyOnTheLoadingScreen) {
    const DeveloperKeysOn developer;
    Frames(1);
    csKey::SetInt(csKey::REVIEWNUM, 5);
    hands.Next("tap Q");
    Frames(1);
    EXPECT_FALSE(csKey::HasKey(csKey::REVIEWNUM));

    ToMap();
    hands.Next("tap Q");
    csKey::SetInt(csKey::REVIEWNUM, 5);
    Frames(2);
    EXPECT_EQ(csKey::GetInt(csKey::REVIEWNUM), 5) << "the map";
}

TEST_F(HeroControlsInGame, WithoutTheDeveloperFlagQKeepsThePreferences) {
    Frames(1);
    csKey::SetInt(csKey::REVIEWNUM, 5);
    hands.Next("tap Q");
    Frames(2);
    EXPECT_EQ(csKey::GetInt(csKey::REVIEWNUM), 5);
}

// Counts the presses and releases that reach an object.
class PressCount : public rt::Behaviour, public rt::ui::PointerHandler {
public:
    void OnPress(bool pressed) override { ++(pressed ? presses : releases); }
    int presses = 0;
    int releases = 0;
};

TEST_F(HeroControls, OneFingerWalksOnTheRightButtonWhileAnotherJumps) {
    HeroAt(kOpenFloor);
    auto& right = *HudButton("btn_MoveRight").GetComponent<Ctl_Button>();
    ASSERT_EQ(hands.ui().HitTest(PlayerHands::PixelOf(*right.gameObject())), right.gameObject());
    const float x0 = HeroX();
    hands.Next("touch 1 down " + At("btn_MoveRight"));
    Frames(20);
    EXPECT_TRUE(right.bPressed);
    EXPECT_EQ(Hero().MainState, UNITACTION::run);
    const float before = HeroX();
    EXPECT_GT(before, x0);

    hands.Next("touch 2 down " + At("btn_Jump"));
    Frames(6);
    EXPECT_EQ(Hero().MainState, UNITACTION::jump) << "the second finger jumps";
    EXPECT_TRUE(right.bPressed) << "the first finger still holds right";
    hands.Next("touch 2 up " + At("btn_Jump"));
    Frames(90);
    EXPECT_GT(HeroX(), before + 1.0f) << "he kept walking right through the jump and after it";

    hands.Next("touch 1 up " + At("btn_MoveRight"));
    Frames(2);
    EXPECT_FALSE(right.bPressed);
    EXPECT_NE(Hero().MainState, UNITACTION::run);
    const float stoppedAt = HeroX();
    Frames(20);
    EXPECT_FLOAT_EQ(HeroX(), stoppedAt);
}

TEST_F(HeroControls, LettingGoOfOneMoveInputWhileAnotherHoldsKeepsHisStride) {
    struct Case {
        std::string name;
        std::string first, second, letGoFirst, letGoSecond;
    };
    const std::string finger = At("btn_MoveRight");
    const std::vector<Case> cases = {
        {"key let go, finger holds", "press D", "touch 1 down " + finger, "release D", "touch 1 up " + finger},
        {"finger lifted, key holds", "touch 1 down " + finger, "press D", "touch 1 up " + finger, "release D"},
        {"one of two fingers lifted", "touch 1 down " + finger, "touch 2 down " + finger, "touch 1 up " + finger,
         "touch 2 up " + finger},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroAt(kOpenFloor);
        hands.Next(c.first);
        Frames(5);
        hands.Next(c.second);
        Frames(5);
        hands.Next(c.letGoFirst);
        // The stride goes on from where it was, frame after frame.
        auto stride = [&] { return Hero().sc_UnitAnimation->sc_Ani->GetCurrentState(0).value(); };
        rt::AnimatorStateInfo last = stride();
        for (int i = 0; i < 20; ++i) {
            Frames(1);
            const rt::AnimatorStateInfo now = stride();
            ASSERT_EQ(Hero().MainState, UNITACTION::run) << "frame " << i;
            ASSERT_EQ(now.clipName(), last.clipName());
            const float moved = std::fmod(now.normalizedTime - last.normalizedTime + 1.0f, 1.0f);
            ASSERT_NEAR(moved, 1.0f / 60.0f / now.length, 1e-4f) << "frame " << i;
            last = now;
        }
        hands.Next(c.letGoSecond);
        Frames(2);
        EXPECT_NE(Hero().MainState, UNITACTION::run) << "the last one let go stops him";
    }
}

TEST_F(HeroControls, AMousePressAndReleaseReachTheButtonOnceEvenWithTheTouchItStandsFor) {
    HeroAt(kOpenFloor);
    rt::GameObject& right = HudButton("btn_MoveRight");
    auto* count = right.AddComponent<PressCount>();
    const std::string at = At("btn_MoveRight");
    hands.Next("pointer down " + at);
    Frames(20);
    EXPECT_EQ(Hero().MainState, UNITACTION::run);
    hands.Next("pointer up " + at);
    Frames(2);
    EXPECT_NE(Hero().MainState, UNITACTION::run);
    EXPECT_EQ(count->presses, 1);
    EXPECT_EQ(count->releases, 1);

    // A touch screen reports each tap twice, as a finger and as the mouse.
    hands.Next("touch 5 down " + at + "\npointer down " + at);
    Frames(2);
    hands.Next("touch 5 up " + at + "\npointer up " + at);
    Frames(2);
    EXPECT_EQ(count->presses, 2);
    EXPECT_EQ(count->releases, 2);
}

TEST_F(HeroControlsInGame, EnteringAStageLetsGoOfAButtonHeldSinceTheLastOne) {
    EnterStage0();
    auto& right = *HudButton("btn_MoveRight").GetComponent<Ctl_Button>();
    hands.Next("touch 1 down " + At("btn_MoveRight"));
    Frames(10);
    ASSERT_TRUE(right.bPressed);
    manager->btn_GoMenu();  // the finger stays on the glass
    EnterStage0();
    EXPECT_FALSE(right.bPressed);
    Frames(30);
    EXPECT_EQ(manager->GetPlayerPos(), glm::vec3(0.0f)) << "the hero waits at the start";
}

TEST_F(HeroControls, AttackStopAndTheStickResetLeaveTheHeroAsBeforeTheButton) {
    HeroAt(kOpenFloor);
    manager->btn_Move(EnumList::DIR::Left);
    Frames(1);
    manager->PlayInput().SetMoveJoystickDir(EnumList::DIR::None);
    manager->MoveJostickDir_Init();
    EXPECT_EQ(manager->MoveJoystickDir(), EnumList::DIR::Left) << "back to where he faces";

    Hero().bBtnAttack = true;
    Hero().sc_UnitAnimation->SetLayerWeight(1.0f);
    manager->AttackStop();
    EXPECT_FALSE(Hero().bBtnAttack);
    EXPECT_EQ(Hero().sc_UnitAnimation->sc_Ani->GetLayerWeight(1), 0.0f) << "the upper body is let go";
}

TEST_F(HeroControls, TheDeadHeroDoesNotJump) {
    HeroAt(kOpenFloor);
    Hero().MainState = UNITACTION::death;
    hands.Next("tap UpArrow");
    Frames(20);
    EXPECT_EQ(Hero().MainState, UNITACTION::death);
    EXPECT_EQ(manager->GetPlayerPos().y, 0.0f);
}

TEST_F(HeroControls, DownLetsGoOfThePillar) {
    for (const char* down : {"tap DownArrow", "tap S", "pad LeftY -1"}) {
        SCOPED_TRACE(down);
        HeroAt(3.0f);  // just short of the pillar up to the first floor
        hands.Next("press RightArrow\ntap UpArrow");
        ASSERT_TRUE(Until([&] { return Hero().MainState == UNITACTION::climb_ing; }, 2.0)) << "he caught the pillar";
        hands.Next("release RightArrow");
        Frames(5);
        const float hanging = manager->GetPlayerPos().y;
        ASSERT_GT(hanging, 0.5f);
        hands.Next(down);
        EXPECT_TRUE(Until([&] { return manager->GetPlayerPos().y == 0.0f && Hero().MainState == UNITACTION::idle; }, 2.0))
            << "he let go and landed";
        hands.Next("pad LeftY 0");
    }
}

// The frame's one move order, whatever asks for it: keys, the pad and fingers on the stage's
// move buttons together never make the hero faster, both directions held go the way pressed
// last, and letting go of the last move input turns the remembered way back to his facing.
class MoveOrders : public HeroControls {
protected:
    std::string Finger(int id, const char* upDown, const std::string& button) {
        return fmt::format("touch {} {} {}", id, upDown, At(button));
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
        ASSERT_TRUE(Until([&] { return Hero().MainState == UNITACTION::climb_ing; }, 2.0)) << "he caught the pillar";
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
        ASSERT_TRUE(Until([&] { return Hero().MainState == UNITACTION::idle; }, 3.0));
        EXPECT_GT(manager->GetPlayerPos().y, y0) << "and ends higher up";
        Hero().SetUnitPos({3.0f, 0.0f, 0.0f});
    }
}

}  // namespace
