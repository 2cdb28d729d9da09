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
#include "core/ScreenBlur.hpp"
#include "core/Sound.hpp"
#include "units/UnitPlayer.hpp"

#include "support/DeveloperKeysOn.hpp"
#include "support/EnumPrint.hpp"
#include "support/GameFixture.hpp"
#include "support/PlayerHands.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

namespace {

using UNITACTION = EnumList::UNITACTION;

// A stretch of the ground floor with room to run a second either way.
constexpr float kOpenFloor = 13.0f;

// Builds on a whole running game. Input is queued through the hands and takes effect as frames are
// stepped, so a test queues, steps and then looks. The accessors return references into the
// manager's own objects and expect the game to be loaded.
class PauseWindow : public GameFixture {
protected:
    InGamePause& Pause() { return *manager->sc_InGamePause; }
    UnitPlayer& Hero() { return *manager->sc_Player; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
    // It returns a reference, so it cannot use ASSERT, which needs a void function. The exception
    // ends the test with the name that was missing instead of following a null pointer.
    rt::GameObject& Object(const std::string& name) {
        rt::GameObject* go = rt::GameObject::Find(name);
        if (!go) throw std::runtime_error("no " + name + " is shown");
        return *go;
    }
    // A finger's tap at the middle of a shown interface object.
    void Tap(const std::string& name) {
        const glm::vec2 p = PlayerHands::PixelOf(Object(name));
        // Makes sure that nothing lies over the button before the finger goes down. Otherwise the
        // tap would reach another object and the test would fail later for an unclear reason.
        ASSERT_EQ(hands.ui().HitTest(p), &Object(name)) << name << " takes the tap";
        // Down and up get a frame each, so the interface sees a press and then a release. Finger 3
        // keeps clear of finger 1, which another test holds on a move button.
        hands.Next(fmt::format("touch 3 down {} {}", p.x, p.y));
        Frames(1);
        hands.Next(fmt::format("touch 3 up {} {}", p.x, p.y));
        Frames(1);
    }
    // Leaves the hero standing at the open stretch with the camera attached to the new position.
    // The move has to come before CameraAttach, and the frames let both take effect.
    void InStage() {
        EnterStage0();
        Hero().SetUnitPos({kOpenFloor, 0.0f, 0.0f});
        manager->CameraAttach();
        Frames(10);
    }
    bool Veiled() { return Pause().sc_Blur->go_Dim->activeInHierarchy(); }
    // ActiveSelf and IsOpen are checked separately because they can differ: a window closed over
    // the map is no longer open, yet its object stays active.
    void ExpectOpen() {
        EXPECT_TRUE(Pause().ActiveSelf());
        EXPECT_TRUE(Veiled()) << "the stage is veiled";
        EXPECT_TRUE(Pause().IsOpen());
        EXPECT_EQ(rt::Time::timeScale(), 0.0f);
        EXPECT_FALSE(manager->go_Ui[0]->activeSelf()) << "the stage interface makes way";
    }
    void ExpectClosed() {
        EXPECT_FALSE(Pause().ActiveSelf());
        EXPECT_FALSE(Veiled());
        EXPECT_FALSE(Pause().IsOpen());
        EXPECT_EQ(rt::Time::timeScale(), 1.0f);
        EXPECT_TRUE(manager->go_Ui[0]->activeSelf()) << "the stage interface is back";
    }

    // The engine belongs to the base class, so it exists before the hands take hold of it and is
    // still there when they are destroyed.
    PlayerHands hands{engine};
};

TEST_F(PauseWindow, EveryPauseBindingOpensTheWindowAndTheSameResumes) {
    InStage();
    for (const char* key : {"tap Escape", "tap P", "pad Start down"}) {
        SCOPED_TRACE(key);
        hands.Next(key);
        Frames(2);
        ExpectOpen();
        // Letting go must not count as a second press. The pad also needs the release before Start
        // can go down again; after the two keyboard taps it changes nothing.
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
    hands.Next(PlayerHands::kBareTap);
    Frames(2);
    Tap("btn_Pause");
    ExpectOpen();
    Tap("btn_Play");
    ExpectClosed();
}

TEST_F(PauseWindow, TheHeroHoldsStillWhileOpenAndOnResumeOnlyWhatIsStillHeldMovesHim) {
    InStage();
    hands.Next("press RightArrow");
    Frames(20);
    // Without this check the test could pass with a hero who never ran and so trivially holds
    // still.
    ASSERT_EQ(Hero().MainState, UNITACTION::run);
    hands.Next("tap Escape");
    Frames(2);
    const float pausedAt = manager->GetPlayerPosX();
    // A second of frames with time stopped. Right stays pressed throughout, so any movement that
    // does not depend on the time scale would show in the position.
    Frames(60);
    EXPECT_FLOAT_EQ(manager->GetPlayerPosX(), pausedAt) << "Right held the whole time";
    EXPECT_NE(Hero().MainState, UNITACTION::run);
    hands.Next("tap Escape");
    Frames(20);
    EXPECT_GT(manager->GetPlayerPosX(), pausedAt + 0.3f) << "still held, so he runs on";

    hands.Next("tap Escape");
    Frames(2);
    // The key is released while the window is open. On resume the hero must go by the keys as they
    // are then; a direction remembered from before the pause would set him running with nothing
    // held.
    hands.Next("release RightArrow");
    Frames(5);
    hands.Next("tap Escape");
    Frames(2);
    const float resumedAt = manager->GetPlayerPosX();
    Frames(30);
    EXPECT_FLOAT_EQ(manager->GetPlayerPosX(), resumedAt) << "let go while paused";
    EXPECT_NE(Hero().MainState, UNITACTION::run);
}

TEST_F(PauseWindow, AFingerOnAMoveButtonNeitherMovesTheHeroWhilePausedNorAfter) {
    InStage();
    hands.Next(PlayerHands::kBareTap);
    Frames(2);
    // The pixel is worked out before the pause, because the stage interface is switched off while
    // the window is open and the button could not be found then.
    const glm::vec2 right = PlayerHands::PixelOf(Object("btn_MoveRight"));
    hands.Next(fmt::format("touch 1 down {} {}", right.x, right.y));
    Frames(20);
    ASSERT_EQ(Hero().MainState, UNITACTION::run);
    hands.Next("tap P");
    Frames(2);
    const float pausedAt = manager->GetPlayerPosX();
    Frames(30);
    EXPECT_FLOAT_EQ(manager->GetPlayerPosX(), pausedAt);
    hands.Next("tap P");
    Frames(30);
    // The finger is still down here and is lifted only below. Unlike a held key, which sets the
    // hero running again on resume, a touched button loses its press when the window opens and
    // needs a new touch.
    EXPECT_FLOAT_EQ(manager->GetPlayerPosX(), pausedAt) << "the button was let go when the window opened";
    hands.Next(fmt::format("touch 1 up {} {}", right.x, right.y));
    Frames(1);
}

TEST_F(PauseWindow, LeavingTheStageGoesToTheMapWithoutTheStarsPickedUp) {
    InStage();
    // A star is marked as picked up so that there is something to lose; the map must be reached
    // with it cleared.
    manager->SetObtainStar(true);
    hands.Next("tap Escape");
    Frames(2);
    Tap("btn_Exit_Game");
    // Leaving takes a number of frames, so the game is stepped until the map mode is reached
    // instead of for a fixed count.
    ASSERT_TRUE(RunUntil([&] { return manager->GetMode() == EnumList::MENU::Map; }));
    EXPECT_EQ(SceneName(), "1_Menu");
    EXPECT_FALSE(manager->GetObtainStar());
    EXPECT_EQ(rt::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Pause().ActiveSelf());
}

TEST_F(PauseWindow, TheDeveloperMapKeyFromAnOpenWindowLeavesTheStageAndClosesIt) {
    // Held in a named variable so that it lives until the test ends; a temporary would be gone
    // after this statement.
    const DeveloperKeysOn developer;
    InStage();
    hands.Next("tap Escape");
    Frames(2);
    hands.Next("tap 0");
    ASSERT_TRUE(RunUntil([&] { return manager->GetMode() == EnumList::MENU::Map; }));
    EXPECT_FALSE(Pause().ActiveSelf());
    EXPECT_FALSE(Veiled());
    EXPECT_EQ(rt::Time::timeScale(), 1.0f);
}

// One sound switch: its button, what the sound player says, its preference key and its icon.
struct SwitchCase {
    const char* button;
    // A pointer to a member function lets one loop ask the sound player about either switch.
    bool (Sound::*state)() const;
    std::string_view key;
    // Indexes both the button pictures and the line pictures, which are kept in the same order.
    std::size_t slot;
};

TEST_F(PauseWindow, EachSwitchTogglesTheSoundPlayerStoresItAndShowsIt) {
    InStage();
    hands.Next("tap Escape");
    Frames(2);
    const SwitchCase cases[] = {
        {"btn_Bgm", &Sound::GetBgmActive, csKey::PP_SOUNDBGM, 0},
        {"btn_Sound", &Sound::GetSoundActive, csKey::PP_SOUNDEFFECT, 1},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.button);
        Sound& sound = *Sound::Instance();
        rt::ui::Sprite& look = *Pause().img_btn_Sound[c.slot];
        rt::ui::Sprite& line = *Pause().img_SoundLine[c.slot];
        const rt::Transform& icon = *look.transform()->GetChild(0);
        // Both sounds must start switched on, since the loop expects the first tap to turn them
        // off and the second to turn them on again.
        ASSERT_TRUE((sound.*c.state)());
        for (const bool on : {false, true}) {
            Tap(c.button);
            EXPECT_EQ((sound.*c.state)(), on);
            EXPECT_EQ(csKey::GetInt(c.key), on ? 1 : 0);
            // Off is drawn at half brightness with full opacity, and the icon, the first child of
            // the button picture, shrinks to 0.8.
            const float grey = on ? 1.0f : 0.5f;
            EXPECT_EQ(look.color, (rt::Color{grey, grey, grey, 1.0f}));
            EXPECT_EQ(line.color, (rt::Color{grey, grey, grey, 1.0f}));
            EXPECT_FLOAT_EQ(icon.localScale().x, on ? 1.0f : 0.8f);
        }
    }
    // Opened again, the window draws the switches from the sound player as it stands.
    Sound::Instance()->SetBgmActive(false);
    // The first tap closes the window and the second opens it again. The music was switched off
    // directly in the sound player, without the button, so only a redraw on opening can turn the
    // first switch grey while the second stays bright.
    hands.Next("tap Escape");
    Frames(2);
    hands.Next("tap Escape");
    Frames(2);
    EXPECT_EQ(Pause().img_btn_Sound[0]->color, (rt::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(Pause().img_btn_Sound[1]->color, (rt::Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(PauseWindow, ALanguageButtonSwitchesTheLanguageStoresItAndRedrawsTheWindow) {
    InStage();
    hands.Next("tap Escape");
    Frames(2);
    // The label is looked up once and its text read again after each tap, so the same object has
    // to change its words while the window stays open.
    const auto& title = *Object("Label_Title").GetComponent<rt::ui::Label>();
    EXPECT_EQ(title.text, "已暂停");
    struct LanguageCase {
        const char* button;
        int languageNum;
        const char* title;
        std::size_t lit;
    };
    // The game starts in language 2, so 0 comes first and both taps make a real change. The
    // pictures are not ordered by language number: language 0 lights picture 1 and language 2
    // lights picture 0.
    for (const LanguageCase& c : {LanguageCase{"btn_Language@0", 0, "Paused", 1}, LanguageCase{"btn_Language@2", 2, "已暂停", 0}}) {
        SCOPED_TRACE(c.button);
        Tap(c.button);
        EXPECT_EQ(manager->Text_LanguageNum, c.languageNum);
        EXPECT_EQ(csKey::GetInt(csKey::PP_LanguageNum), c.languageNum);
        EXPECT_EQ(title.text, c.title);
        EXPECT_TRUE(Pause().IsOpen());
        EXPECT_EQ(rt::Time::timeScale(), 0.0f) << "the stage stays paused";
        for (std::size_t i = 0; i < Pause().img_btn_Language.size(); ++i) {
            const rt::ui::Sprite& button = *Pause().img_btn_Language[i];
            EXPECT_FLOAT_EQ(button.transform()->localScale().x, i == c.lit ? 1.2f : 1.0f) << i;
            EXPECT_EQ(button.color.r, i == c.lit ? 1.0f : 0.5f) << i;
        }
    }
}

TEST_F(PauseWindow, TheSystemPausingTheGameOpensTheWindowOnlyWhilePlaying) {
    ToMap();
    // Pausing and resuming on the map must leave no trace, neither a shown window nor stopped
    // time.
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    Frames(2);
    EXPECT_FALSE(Pause().ActiveSelf()) << "the map";
    EXPECT_EQ(rt::Time::timeScale(), 1.0f);

    InStage();
    engine.SetApplicationPaused(true);
    // No frame is stepped in between: the window has to open within the pause call itself, as
    // frames may stop coming once the system has paused the game.
    ExpectOpen();
    engine.SetApplicationPaused(false);
    Frames(2);
    ExpectOpen();  // coming back leaves the choice to the player
    hands.Next("tap Escape");
    Frames(2);
    ExpectClosed();

    // The stage is still loaded, but play has been stopped. The window follows whether the game is
    // being played, not which scene is shown.
    manager->GameStop();
    engine.SetApplicationPaused(true);
    EXPECT_FALSE(Pause().ActiveSelf()) << "a stage no longer played";
}

// After a death, after a win by an event and before play has begun, the window stays shut.
struct OutsidePlayCase {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*end)(Manager&);
    // GoogleTest finds this by its argument type and prints the name of the case instead of its
    // raw bytes.
    friend void PrintTo(const OutsidePlayCase& c, std::ostream* os) { *os << c.name; }
};

class PauseOutsidePlay : public PauseWindow, public ::testing::WithParamInterface<OutsidePlayCase> {};

TEST_P(PauseOutsidePlay, NeitherTheSystemNorThePauseButtonOpensTheWindow) {
    InStage();
    GetParam().end(*manager);
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    // Called directly and not through a tap, so the method itself has to refuse, even if the
    // button could still be reached.
    Pause().btn_Open_Game();
    EXPECT_FALSE(Pause().ActiveSelf());
    // Only a full stop is ruled out. The ending under test need not run at normal speed.
    EXPECT_NE(rt::Time::timeScale(), 0.0f);
}

// The last argument makes each case's name part of the test name, so the names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ends, PauseOutsidePlay,
    ::testing::Values(OutsidePlayCase{"TheHeroDied", [](Manager& m) { m.sc_Player->Death(); }},
                      OutsidePlayCase{"AnEventWonTheStage", [](Manager& m) { m.StageComplete(); }},
                      OutsidePlayCase{"PlayHasNotBegun", [](Manager& m) { m.SetGamePlayActive(false); }}),
    [](const ::testing::TestParamInfo<OutsidePlayCase>& info) { return std::string(info.param.name); });

TEST_F(PauseWindow, GoingToTheMapWithTheWindowOpenPutsItAway) {
    InStage();
    hands.Next("tap Escape");
    Frames(2);
    // The window is not closed first, so going to the map has to put away both window and veil by
    // itself, without bringing the stage interface back as a normal resume would.
    manager->btn_GoMenu();
    ASSERT_TRUE(RunUntil([&] { return manager->GetMode() == EnumList::MENU::Map; }));
    EXPECT_FALSE(Pause().ActiveSelf());
    EXPECT_FALSE(Veiled());
    EXPECT_FALSE(manager->go_Ui[0]->activeSelf()) << "no stage controls on the map";
}

TEST_F(PauseWindow, TheTimeKeysDoNotLiftTheOpenWindowsStop) {
    const DeveloperKeysOn developer;
    InStage();
    hands.Next("tap Escape");
    Frames(2);
    // The stop is checked after each key, so one key lifting it could not be hidden by the other
    // putting it back.
    for (const char* key : {"tap X", "tap Z"}) {
        hands.Next(key);
        Frames(2);
        EXPECT_EQ(rt::Time::timeScale(), 0.0f) << key;
    }
}

TEST_F(PauseWindow, ThePauseKeysDoNothingOnTheMap) {
    ToMap();
    for (const char* key : {"tap Escape", "tap P", "pad Start down"}) {
        hands.Next(key);
        Frames(2);
        EXPECT_FALSE(Pause().ActiveSelf()) << key;
        EXPECT_EQ(rt::Time::timeScale(), 1.0f) << key;
    }
}

TEST_F(PauseWindow, OverTheMapTheWindowLeavesTimeRunningAndClosesWithoutGoingAway) {
    ToMap();
    // The menu pair of calls differs from the stage pair: opening leaves the time scale at 1, and
    // closing removes the veil and clears the open state but keeps the window object active.
    Pause().btn_Open_Menu();
    EXPECT_TRUE(Pause().IsOpen());
    EXPECT_TRUE(Veiled());
    EXPECT_EQ(rt::Time::timeScale(), 1.0f);
    Pause().btn_Exit_Menu();
    EXPECT_FALSE(Pause().IsOpen());
    EXPECT_FALSE(Veiled());
    EXPECT_TRUE(Pause().ActiveSelf());
    EXPECT_FALSE(manager->go_Ui[0]->activeSelf()) << "no stage controls on the map";
    EXPECT_EQ(rt::Time::timeScale(), 1.0f);
}

TEST_F(PauseWindow, AWindowClosedOverTheMapDoesNotStandInTheWayOfTheNextStagesPause) {
    ToMap();
    Pause().btn_Open_Menu();
    Pause().btn_Exit_Menu();
    InStage();
    // The window was closed over the map with its object left active. A decision to open that
    // looked at ActiveSelf instead of IsOpen could take it for open already and leave the stage
    // running.
    engine.SetApplicationPaused(true);
    ExpectOpen();
}

TEST_F(PauseWindow, QuitEndsTheRunTheWayClosingTheWindowDoes) {
    InStage();
    hands.Next("tap Escape");
    Frames(2);
    Tap("btn_QuitGame");
    // The quit has to arrive within the frames that the tap itself steps; nothing more is run
    // before the engine is asked.
    EXPECT_TRUE(engine.hasQuit());
}

}  // namespace
