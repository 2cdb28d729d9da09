// The stage's on-screen buttons on the real game: up for a player on a touch screen, away for one
// at the keyboard, the mouse or the pad, and forced on or off by the settings.
#include "core/Manager.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/store/Settings.hpp"
#include "presentation/Ctl_Button.hpp"
#include "presentation/TouchControls.hpp"
#include "units/UnitPlayer.hpp"

#include "platform/WarningLog.hpp"
#include "support/EnumPrint.hpp"
#include "support/GameFixture.hpp"
#include "support/PlayerHands.hpp"
#include "support/TempDir.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using Show = TouchControls::Show;

// Shown() looks these up by name, so with all four up it returns 4.
constexpr const char* kButtons[] = {"btn_MoveLeft", "btn_MoveRight", "btn_Jump", "btn_Pause"};

class TouchButtons : public GameFixture {
protected:
    // SetShow is static and the setting outlives the fixture. Putting Auto back keeps a forced
    // Always or Never from leaking into the next test in the same process.
    ~TouchButtons() override { TouchControls::SetShow(Show::Auto); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
    // How many of the four buttons stand on the screen.
    int Shown() {
        int shown = 0;
        // A button counts as standing when Find returns it; each such comparison adds 1.
        for (const char* name : kButtons) shown += rt::GameObject::Find(name) != nullptr;
        return shown;
    }

    PlayerHands hands{engine};
};

// One step of a player's hands: the setting in force, what the hands do, and how many buttons
// stand after it.
struct Step {
    const char* what;
    Show show;
    // The line given to PlayerHands. When it is empty no new input is made, so the last input of
    // the step before still counts.
    std::string hands;
    int shown;
};

// The steps share one running game and build on each other. The tap made under Never shows
// nothing, yet it is remembered as the last input: the final step goes back to Auto without
// touching anything and expects all 4 buttons.
TEST_F(TouchButtons, StandWhileTheLastInputWasAFingerOrAsTheSettingForces) {
    EnterStage0();
    const std::string tap(PlayerHands::kBareTap);
    const std::vector<Step> steps = {
        {"nothing touched yet", Show::Auto, "", 0},
        {"the first touch", Show::Auto, tap, 4},
        {"a key", Show::Auto, "tap RightArrow", 0},
        {"a finger again", Show::Auto, tap, 4},
        {"the mouse moved", Show::Auto, "pointer move 300 300", 0},
        {"a finger", Show::Auto, tap, 4},
        {"the pad", Show::Auto, "pad B down", 0},
        {"forced on, after the pad", Show::Always, "pad B up", 4},
        {"forced off, after a touch", Show::Never, tap, 0},
        {"back to following the last input, a touch", Show::Auto, "", 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The setting is changed before the hands move, so the input is handled with the new
        // setting already in force.
        TouchControls::SetShow(step.show);
        if (!step.hands.empty()) hands.Next(step.hands);
        Frames(3);
        EXPECT_EQ(Shown(), step.shown);
    }
}

// A mouse press on a button is both a press and the input that takes the buttons away. The button
// must not stay pressed when it goes, nor pick the hold up again when it returns with the mouse
// button still down.
TEST_F(TouchButtons, AButtonTheMouseHoldsAsTheyGoLetsGoOfTheHero) {
    EnterStage0();
    manager->sc_Player->SetUnitPos({13.0f, 0.0f, 0.0f});
    Frames(30);
    hands.Next(PlayerHands::kBareTap);
    Frames(2);
    rt::GameObject* right = rt::GameObject::Find("btn_MoveRight");
    ASSERT_NE(right, nullptr);
    // The component and its position are fetched while the button can be found. Once the buttons
    // are away Find no longer returns it, but bPressed is still read through this pointer.
    auto* button = right->GetComponent<Ctl_Button>();
    const glm::vec2 at = PlayerHands::PixelOf(*right);
    hands.Next(fmt::format("pointer down {} {}", at.x, at.y));
    Frames(3);
    EXPECT_EQ(Shown(), 0) << "the mouse is a desktop player's";
    EXPECT_FALSE(button->bPressed);
    EXPECT_NE(manager->sc_Player->MainState, EnumList::UNITACTION::run);

    hands.Next(PlayerHands::kBareTap);  // the buttons come back, the mouse button still down
    Frames(3);
    ASSERT_EQ(Shown(), 4);
    // Measured after the buttons are back, so the 30 frames that follow, half a second, cover only
    // the time in which a held button could walk him.
    const float x = manager->GetPlayerPosX();
    Frames(30);
    EXPECT_FALSE(button->bPressed);
    EXPECT_FLOAT_EQ(manager->GetPlayerPosX(), x) << "nothing walks him";
    hands.Next(fmt::format("pointer up {} {}", at.x, at.y));
    Frames(2);
}

class TouchSetting : public ::testing::Test {
protected:
    Show FromUserSettings(const std::string& user) {
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before Settings reads it. Opening it also empties the file, which lets one test
        // call this for several cases.
        std::ofstream(dir.path() / "settings.json") << user;
        return TouchControls::FromSettings(
            rt::Settings(std::string(KESTRUNE_CONTENT_DIR) + "/settings.default.json", dir.path() / "settings.json"));
    }

    TempDir dir;
};

TEST_F(TouchSetting, ReadsAutoAlwaysOrNeverAndAutoByDefault) {
    const std::vector<std::pair<std::string, Show>> cases = {
        {R"({})", Show::Auto},
        {R"({"controls": {"touch": "auto"}})", Show::Auto},
        {R"({"controls": {"touch": "always"}})", Show::Always},
        {R"({"controls": {"touch": "never"}})", Show::Never},
        {R"({"controls": {"touch": true}})", Show::Auto},  // not a word: the default's
    };
    for (const auto& [user, expected] : cases) EXPECT_EQ(FromUserSettings(user), expected) << user;
}

TEST_F(TouchSetting, AnUnknownWordIsReportedAndReadsAsAuto) {
    // Made before the settings are read, since the warning is raised during that read. The text
    // must name both the key and the word that was not understood.
    WarningLog log;
    EXPECT_EQ(FromUserSettings(R"({"controls": {"touch": "sometimes"}})"), Show::Auto);
    EXPECT_NE(log.Text().find("controls.touch 'sometimes'"), std::string::npos) << log.Text();
}

}  // namespace
