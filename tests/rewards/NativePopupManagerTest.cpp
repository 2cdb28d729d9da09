/*
 * Checks how a popup request turns into a dialog and how the answer gets back to the caller. Popup
 * is static: with a registered NativePopupManager it opens a dialog on the headless service, where
 * Press plays the player's finger, and without one it answers at once. The last test comes in
 * through AdsModify instead, whose dialog for a missing video takes its language from Manager.
 */
#include "rewards/NativePopupManager.hpp"

#include "core/Manager.hpp"
#include "platform/MainQueue.hpp"
#include "platform/ads/ScriptedAdsSdk.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/services/HeadlessDialogService.hpp"
#include "platform/time/Engine.hpp"
#include "rewards/AdsModify.hpp"

#include "support/TempDataFolder.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using rt::DialogChoice;

class NativePopupManagerTest : public ::testing::Test {
protected:
    // Called by each test that wants a dialog. The first test leaves it out on purpose, to have no
    // manager at all.
    NativePopupManager* Register() {
        auto* popups = rt::GameObject::Create("NativePopupManager")->AddComponent<NativePopupManager>();
        popups->UseService(dialogs);
        return popups;
    }

    TempDataFolder data;  // the manager saves the progress at its first frame
    rt::Engine engine;
    std::shared_ptr<rt::HeadlessDialogService> dialogs = std::make_shared<rt::HeadlessDialogService>();
    std::vector<std::string> pressed;
};

// The positive callback has run by the time Popup returns, with no frame in between, so a caller
// waiting for an answer is not left hanging.
TEST_F(NativePopupManagerTest, WithoutAManagerTheDialogIsLoggedAndThePositiveAnswerGiven) {
    NativePopupManager::Popup("t", "c", "yes", "no", "", [this] { pressed.push_back("yes"); },
                              [this] { pressed.push_back("no"); }, nullptr);
    EXPECT_EQ(pressed, std::vector<std::string>{"yes"});
    EXPECT_EQ(dialogs->OpenCount(), 0u);
}

TEST_F(NativePopupManagerTest, OnlyButtonsWithATextAreOfferedAndEachRunsItsCallbackOnce) {
    Register();
    // The negative and neutral buttons have callbacks but empty texts. The text decides: neither
    // is offered, Press returns false for them and their callbacks stay unrun.
    NativePopupManager::Popup("Unlock", "Watch a video?", "Yes", "", "", [this] { pressed.push_back("yes"); },
                              [this] { pressed.push_back("no"); }, [this] { pressed.push_back("later"); });
    ASSERT_EQ(dialogs->OpenCount(), 1u);
    EXPECT_EQ(dialogs->Front()->title, "Unlock");
    EXPECT_EQ(dialogs->Front()->text, "Watch a video?");
    EXPECT_FALSE(dialogs->Press(DialogChoice::Negative));
    EXPECT_FALSE(dialogs->Press(DialogChoice::Neutral));
    EXPECT_TRUE(dialogs->Press(DialogChoice::Positive));
    EXPECT_FALSE(dialogs->Press(DialogChoice::Positive)) << "the press closed the dialog";
    EXPECT_EQ(pressed, std::vector<std::string>{"yes"});

    // Here the positive button has a text but a null callback, so a button may be offered with
    // nothing to run.
    NativePopupManager::Popup("Quit", "Leave?", "Leave", "Stay", "Later", nullptr,
                              [this] { pressed.push_back("stay"); }, nullptr);
    EXPECT_TRUE(dialogs->Press(DialogChoice::Negative));
    EXPECT_EQ(pressed, (std::vector<std::string>{"yes", "stay"}));
}

struct LanguageCase {
    int languageNum;
    const char* title;
    const char* text;
    const char* button;
};

// One Manager and one AdsModify serve all the cases while the language number changes between
// presses, so the words must be chosen at each press. Numbers 2, 3 and 5 give Chinese; 0, 1 and 4
// give English.
TEST_F(NativePopupManagerTest, TheNoVideoDialogSpeaksThePlayersLanguage) {
    const LanguageCase cases[] = {
        {2, "播放失败", "广告还没准备好", "好的"},
        {3, "播放失败", "广告还没准备好", "好的"},
        {5, "播放失败", "广告还没准备好", "好的"},
        {0, "Playback failed", "The video is not ready yet.", "OK"},
        {1, "Playback failed", "The video is not ready yet.", "OK"},
        {4, "Playback failed", "The video is not ready yet.", "OK"},
    };
    Register();
    auto* manager = rt::GameObject::Create("0_Manager")->AddComponent<Manager>();
    rt::ScriptedAdsSdk sdk;  // nothing scripted: no load ever brings a video
    AdsModify::SetSdk(&sdk);
    auto* ads = rt::GameObject::Create("AdsModify")->AddComponent<AdsModify>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languageNum);
        manager->Text_LanguageNum = c.languageNum;
        ads->ShowVideo([this] { pressed.push_back("paid"); }, nullptr);
        // The count stays at 1 in each round because the press below closes the dialog before the
        // next one opens.
        ASSERT_EQ(dialogs->OpenCount(), 1u);
        EXPECT_EQ(dialogs->Front()->title, c.title);
        EXPECT_EQ(dialogs->Front()->text, c.text);
        EXPECT_EQ(dialogs->Front()->Button(DialogChoice::Positive).text, c.button);
        EXPECT_TRUE(dialogs->Press(DialogChoice::Positive));
        // The first case reaches this point before any frame has run, so its dialog also covers a
        // press made before the first frame.
        engine.Step(1.0 / 60.0);
    }
    // Pressing OK on the dialog must not count as having watched a video.
    EXPECT_TRUE(pressed.empty());
    // The SDK is local to this test, so the static pointer is cleared before it goes out of scope.
    AdsModify::SetSdk(nullptr);
}

}  // namespace
