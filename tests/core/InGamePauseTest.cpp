// The pause window on the real game: opened and closed by the pause keys, the pad, the pause
// button and the system pausing the game; what it holds still while open; leaving the stage; the
// sound switches and the language buttons.
#include "core/InGamePause.hpp"
#include "core/Manager.hpp"
#include "core/csKey.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/widgets/Button.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/Sprite.hpp"
#include "presentation/Ctl_Button.hpp"
#include "presentation/Sound.hpp"
#include "units/UnitPlayer.hpp"

#include "support/EnumPrint.hpp"
#include "support/GameFixture.hpp"
#include "support/PlayerHands.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using UNITACTION = EnumList::UNITACTION;

// A stretch of the ground floor with room to run a second either way.
constexpr float kOpenFloor = 13.0f;

class PauseWindow : public GameFixture {
protected:
    InGamePause& Pause() { return *manager->sc_InGamePause; }
    UnitPlayer& Hero() { return *manager->sc_Player; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
    rt::GameObject& Object(const std::string& name) {
        rt::GameObject* go = rt::GameObject::Find(name);
        if (!go) throw std::runtime_error("no " + name + " is shown");
        return *go;
    }
    // A finger's tap at the middle of a shown interface object.
    void Tap(const std::string& name) {
        const glm::vec2 p = PlayerHands::PixelOf(Object(name));
        ASSERT_EQ(hands.ui().HitTest(p), &Object(name)) << name << " takes the tap";
        hands.Next(fmt::format("touch 3 down {} {}", p.x, p.y));
        Frames(1);
        hands.Next(fmt::format("touch 3 up {} {}", p.x, p.y));
        Frames(1);
    }
    void InStage() {
        EnterStage0();
        Hero().SetUnitPos({kOpenFloor, 0.0f, 0.0f});
        manager->CameraAttach();
        Frames(10);
    }
    void ExpectOpen() {
        EXPECT_TRUE(Pause().ActiveSelf());
        EXPECT_TRUE(Pause().IsOpen());
        EXPECT_EQ(rt::Time::timeScale(), 0.0f);
        EXPECT_FALSE(manager->go_Ui[0]->activeSelf()) << "the stage interface makes way";
    }
    void ExpectClosed() {
        EXPECT_FALSE(Pause().ActiveSelf());
        EXPECT_FALSE(Pause().IsOpen());
        EXPECT_EQ(rt::Time::timeScale(), 1.0f);
        EXPECT_TRUE(manager->go_Ui[0]->activeSelf()) << "the stage interface is back";
    }

    PlayerHands hands{engine};
};

TEST_F(PauseWindow, EveryPauseBindingOpensTheWindowAndTheSameResumes) {
    InStage();
    for (const char* key : {"tap Escape", "tap P", "pad Start down"}) {
        SCOPED_TRACE(key);
        hands.Next(key);
        Frames(2);
        ExpectOpen();
        hands.Next("pad Start up");
        Frames(2);
        ExpectOpen();  // one press, one change
        hands.Next(key);
        Frames(2);
        ExpectClosed();
        hands.Next("pad Start up");
        Frames(2);
    }
}

TEST_F(PauseWindow, ThePauseButtonOpensItAndResumeClosesIt) {
    InStage();
    Tap("btn_Pause");
    ExpectOpen();
    Tap("btn_Play");
    ExpectClosed();
}
}  // namespace
