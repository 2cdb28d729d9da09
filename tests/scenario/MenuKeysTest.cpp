// The real program driven through its menus by keys and the gamepad alone (no pointer or touch
// line in any script): from the loading screen into a stage and back to the map, through every
// button of the pause window and the map's quit dialog. What happened is read from the log (the
// scenes loaded, where the focus went, the sounds) and from the preference keys left behind.
#include "core/csKey.hpp"
#include "platform/store/Prefs.hpp"

#include "support/Program.hpp"
#include "support/RecordBytes.hpp"
#include "support/TempDataFolder.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class MenuKeysRun : public ::testing::Test {
protected:
    // The map opens without the prologue over it.
    MenuKeysRun() {
        std::filesystem::create_directories(data.saves());
        record_bytes::WriteFile(data.saves() / "BaseInfo.dat", record_bytes::Encode(kPrologueSeenBaseInfo));
    }
    ProgramRun Run(const std::string& script, int frames) {
        EXPECT_EQ(script.find("pointer"), std::string::npos);
        EXPECT_EQ(script.find("touch"), std::string::npos);
        const auto file = work.path() / "keys.input";
        std::ofstream(file) << script;
        rt::Prefs::Close();  // the program has the stores to itself
        return RunKestrune({"--headless", "--frames", std::to_string(frames), "--seed", "3", "--log-level", "debug",
                            "--data-dir", data.path().string(), "--input", file.string()},
                           work.path());
    }
    // The log lines holding `text`, with it and everything before it cut off.
    static std::vector<std::string> After(const ProgramRun& run, const std::string& text) {
        std::vector<std::string> out;
        std::istringstream err(run.err);
        for (std::string line; std::getline(err, line);)
            if (const auto at = line.find(text); at != std::string::npos) out.push_back(line.substr(at + text.size()));
        return out;
    }
    static std::vector<std::string> Scenes(const ProgramRun& run) { return After(run, "Scene loaded: "); }
    static std::vector<std::string> Focus(const ProgramRun& run) { return After(run, "focus on "); }
    static int FramesRun(const ProgramRun& run) {
        const std::vector<std::string> ended = After(run, "run ended after ");
        return ended.size() == 1 ? std::stoi(ended.front()) : -1;
    }

    TempDataFolder data;
    TempDir work;
};

using Names = std::vector<std::string>;

TEST_F(MenuKeysRun, KeysAndThePadTakeThePlayerFromTheMapIntoAStageAndBackToTheMap) {
    const ProgramRun run = Run(R"(
3.0  tap Return           # the map starts on its start button
6.0  tap Escape           # the pause window, on resume
7.0  pad DPadDown down    # leave the stage (the focus shows since Return)
7.05 pad DPadDown up
7.5  pad A down
7.55 pad A up
)", 540);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Scenes(run), (Names{"0_Loading", "1_Menu", "Stage_0", "1_Menu"}));
    EXPECT_EQ(Focus(run), (Names{"go_btn_Start", "btn_Play", "btn_Exit_Game", "go_btn_Start"}));
}

TEST_F(MenuKeysRun, EveryPauseButtonPressedByKeysDoesWhatItsClickDoesOnce) {
    const ProgramRun run = Run(R"(
3.0  tap Return
6.0  tap Escape           # open: a sound
6.3  tap Return           # resume: a sound
6.6  pad Start down       # open again: a sound
6.65 pad Start up
7.0  tap DownArrow        # leave the stage
7.3  tap DownArrow        # effects switch
7.6  tap LeftArrow        # music switch
7.9  tap Space            # music off: a sound
8.2  tap RightArrow       # effects switch
8.5  pad A down           # effects off: silent from here on
8.55 pad A up
8.8  tap D                # Chinese
9.1  tap D                # English
9.4  tap Return
9.7  tap A                # Chinese
10.0 tap Return
10.3 tap RightArrow       # English
10.6 tap Return
10.9 tap S                # quit
11.2 tap Return
)", 900);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Focus(run), (Names{"go_btn_Start", "btn_Play", "btn_Play", "btn_Exit_Game", "btn_Sound", "btn_Bgm", "btn_Sound",
                                  "btn_Language@2", "btn_Language@0", "btn_Language@2", "btn_Language@0",
                                  "btn_QuitGame"}));
    EXPECT_EQ(After(run, "sound: effect Btn_Samll").size(), 5u) << "the map's start, open, resume, open, the music switch";
    EXPECT_EQ(After(run, "at volume 0").size(), 1u) << "the music went off once";
    EXPECT_NEAR(FramesRun(run), 11.2 * 60, 2) << "quit on the release at 11.2 s";
    EXPECT_EQ(csKey::GetInt(csKey::PP_SOUNDBGM), 0);
    EXPECT_EQ(csKey::GetInt(csKey::PP_SOUNDEFFECT), 0);
    EXPECT_EQ(csKey::GetInt(csKey::PP_LanguageNum), 0) << "English, chosen last";
}

TEST_F(MenuKeysRun, EscapeOpensAndClosesThePauseWindowAndPlayKeysPressNoButton) {
    const ProgramRun run = Run(R"(
3.0  tap Return
6.0  tap Space            # a jump: no window, so no button
6.5  tap Escape           # open
7.0  tap Escape           # closed by its back key, not opened again by the pause key
7.5  tap Space            # a jump again
7.8  tap Return
)", 520);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Scenes(run), (Names{"0_Loading", "1_Menu", "Stage_0"}));
    EXPECT_EQ(Focus(run), (Names{"go_btn_Start", "btn_Play"}));
    EXPECT_EQ(After(run, "sound: effect Btn_Samll").size(), 3u) << "the map's start, open and resume, nothing more";
}

TEST_F(MenuKeysRun, TheMapsBackKeyAsksBeforeQuittingAndTheDialogTakesKeysAndThePad) {
    const ProgramRun run = Run(R"(
3.0  tap Escape           # the quit dialog, on cancel
3.5  tap Backspace        # the dialog's back is cancel: back on the map
4.0  pad B down           # the dialog again
4.05 pad B up
4.5  tap LeftArrow        # quit
5.0  pad A down
5.05 pad A up
)", 600);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The quit closes the dialog: the map, which follows the focus, finds it back on its start.
    EXPECT_EQ(Focus(run),
              (Names{"go_btn_Start", "btn_Choice@1", "go_btn_Start", "btn_Choice@1", "btn_Choice@0", "go_btn_Start"}));
    EXPECT_NEAR(FramesRun(run), 5.05 * 60, 2) << "quit on the release at 5.05 s";
}

TEST_F(MenuKeysRun, AHeldStickMovesTheFocusAtTheRepeatRateNotEveryFrame) {
    // Stages up to 10 reached: their list buttons are open to the focus.
    record_bytes::WriteFile(data.saves() / "BaseInfo.dat", record_bytes::Encode("0/0/0/10/3000/0/0/0/11/0"));
    const ProgramRun run = Run(R"(
3.0  tap DownArrow        # shows the focus on the start button
4.0  pad LeftX -1         # held 0.9 s: a step at once, then at 0.4, 0.55, 0.7 and 0.85 s
                          # (the list has slid in from the right: stage 7 is the start's neighbour)
4.9  pad LeftX 0
5.5  pad LeftX -1         # a new push: one step
5.6  pad LeftX 0
)", 400);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Focus(run), (Names{"go_btn_Start", "Stage@6", "Stage@5", "Stage@4", "Stage@3", "Stage@2", "Stage@1"}));
}

}  // namespace
