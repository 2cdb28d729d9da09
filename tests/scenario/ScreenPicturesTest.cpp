// The real program's screens, drawn headless, against pictures taken of them earlier: the
// loading screen, the map, the first stage (with and without its touch buttons, its door shut and
// broken open, its HUD in both languages and in two more window sizes), its pause window, the
// map, its quit dialog and the pause window as keys drive them, the two result screens, the
// upgrade screen with its star reset popup and its equipment preview, the simulated rewarded
// video and the dialog when no video is ready, must look the same after any change to how the
// renderer finds and orders what it draws.
// When a screen changes on purpose, run this test with KESTRUNE_UPDATE_SCREENS=1 set to take the
// new pictures in place of the old ones.
#include "platform/render/PngFile.hpp"
#include "support/PictureMatch.hpp"
#include "support/Program.hpp"
#include "support/RecordBytes.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct SaveFile {
    const char* name;  // of the record, without ".dat"
    const char* text;
};

struct Screen {
    const char* name;
    const char* picture;  // under tests/fixtures/screens
    std::vector<std::string> args;
    int frame;
    const char* settings = "";  // the player's settings.json, when he has one
    std::vector<SaveFile> saves = {};  // his progress, when he has some
};

void PrintTo(const Screen& screen, std::ostream* os) { *os << screen.name; }

constexpr const char* kEnglish = R"({"language": "English"})";

// Stage 6 picked among 12 reached, every cut-scene seen, stars on the first stages' levels:
// the panel shows three rows of stars, the lock before the fourth and the marks of cleared levels.
const std::vector<SaveFile> kReturning = {
    {"BaseInfo", "0/0/6/12/48250/2/0/0/11/37"},
    {"ChrStar_0_lv0_block0", "8/8/7/8/4/8/8/5/2/1"},
    {"ChrStar_0_lv1_block0", "0/8/6/7/0/0/8/0/0/0"},
    {"ChrStar_0_lv2_block0", "0/0/0/8/0/0/4/0/0/0"},
};

std::string Fixture(const char* file) { return std::string(KESTRUNE_TEST_DIR) + "/fixtures/screens/" + file; }
const std::string kDemo = std::string(KESTRUNE_CONTENT_DIR) + "/Demo/Stage_0.input";

// A new player once the prologue has played: his map as he finds it after it.
const std::vector<SaveFile> kNewPlayer{{"BaseInfo", kPrologueSeenBaseInfo}};
// The first stage won once: the map shows its upgrade button.
const std::vector<SaveFile> kFirstStageWon{{"BaseInfo", "0/0/1/1/3000/0/0/0/1/0"}};
// Stage 3 reached, 9,000 money and 40 cash; then the same with the first prizes owned and a
// sequence of gun 2 only, held at item level 2, so a pull of it fills a point of its bar.
const std::vector<SaveFile> kGachaSaves{{"BaseInfo", "0/0/3/3/9000/0/0/0/1/40"}};
const std::vector<SaveFile> kGachaOwnedSaves{
    {"BaseInfo", "0/0/3/3/9000/0/0/0/1/40"},
    {"Gacha", "12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/"
              "12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/"
              "12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12/12"},
    {"ChrItemInfo_0_0_1", "0/0/0/0/0"}, {"ChrItemInfo_0_4_1", "0/0/0/0/0"}, {"ChrItemInfo_0_0_2", "2/1/1/3/0"}};

const Screen kScreens[] = {
    {"loading", "loading.png", {}, 3},
    // A fresh save's first map: the prologue plays over it.
    {"prologue", "prologue.png", {}, 240 + kPoolFrames},
    // A new player's map, and a returning player's with his stars flown in and the panel open.
    {"map", "map.png", {}, 120 + kPoolFrames, "", kNewPlayer},
    {"map_en", "map_en.png", {}, 120 + kPoolFrames, kEnglish, kNewPlayer},
    {"map_returning_zh", "map_returning_zh.png", {}, 160 + kPoolFrames, "", kReturning},
    {"map_returning_en", "map_returning_en.png", {}, 160 + kPoolFrames, kEnglish, kReturning},
    // A desktop player's stage: no buttons over it.
    {"stage0", "stage0.png", {"--stage", "0"}, 120 + kPoolFrames},
    // A touch screen player's, with the buttons; and the same when the settings ask for them.
    {"stage0_touch", "stage0_touch.png", {"--stage", "0", "--input", Fixture("touch.input")}, 120 + kPoolFrames},
    {"stage0_buttons_always", "stage0_touch.png", {"--stage", "0"}, 120 + kPoolFrames, R"({"controls": {"touch": "always"}})"},
    // The stage's HUD in English as the banner names the stage, and a moment later without it;
    // the same stage in a wider and in a squarer window.
    {"stage0_hud_en", "stage0_hud_en.png", {"--stage", "0"}, 120 + kPoolFrames, kEnglish},
    {"stage0_hud_played", "stage0_hud_played.png", {"--stage", "0"}, 400 + kPoolFrames},
    {"stage0_hud_1920x1080", "stage0_hud_1920x1080.png", {"--stage", "0"}, 400 + kPoolFrames,
     R"({"window": {"width": 1920, "height": 1080}})"},
    {"stage0_hud_1024x768_en", "stage0_hud_1024x768_en.png", {"--stage", "0"}, 400 + kPoolFrames,
     R"({"window": {"width": 1024, "height": 768}, "language": "English"})"},
    // The pause window with the music switched off.
    {"pause", "pause.png", {"--stage", "0", "--input", Fixture("pause.input")}, 200 + kPoolFrames},
    // Driven by keys, in both languages: the focus frame in the pause window, on the map (whose
    // look does not depend on the language) and in its quit dialog.
    {"pause_focus_zh", "pause_focus_zh.png", {"--stage", "0", "--input", Fixture("pause_focus.input")}, 220 + kPoolFrames},
    {"pause_focus_en", "pause_focus_en.png", {"--stage", "0", "--input", Fixture("pause_focus.input")}, 220 + kPoolFrames, kEnglish},
    {"map_focus_zh", "map_focus.png", {"--input", Fixture("map_focus.input")}, 200 + kPoolFrames, "", kNewPlayer},
    {"map_focus_en", "map_focus.png", {"--input", Fixture("map_focus.input")}, 200 + kPoolFrames, kEnglish, kNewPlayer},
    {"map_quit_zh", "map_quit_zh.png", {"--input", Fixture("map_quit.input")}, 200 + kPoolFrames, "", kNewPlayer},
    {"map_quit_en", "map_quit_en.png", {"--input", Fixture("map_quit.input")}, 200 + kPoolFrames, kEnglish, kNewPlayer},
    // The demo's hero, just set off, thinks of his daughter in a bubble over his head.
    {"stage0_bubble", "stage0_bubble.png", {"--stage", "0", "--input", kDemo}, 156 + kPoolFrames},
    // The demo's first fight: the hero shooting the zombie that carries a star, the hit and the numbers.
    {"stage0_fight", "stage0_fight.png", {"--stage", "0", "--input", kDemo}, 621 + kPoolFrames},
    // A moment later a zombie gets to him: the damage flash over the stage; in English, and in a squarer window.
    {"stage0_fight_hit_en", "stage0_fight_hit_en.png", {"--stage", "0", "--input", kDemo}, 721 + kPoolFrames, kEnglish},
    {"stage0_fight_hit_1024x768", "stage0_fight_hit_1024x768.png", {"--stage", "0", "--input", kDemo}, 721 + kPoolFrames,
     R"({"window": {"width": 1024, "height": 768}})"},
    // The door under the first stage's first floor, reached the long way round: shut as the hammer
    // swings at it, and broken open three swings later.
    {"stage0_door_closed", "stage0_door_closed.png", {"--stage", "0", "--input", Fixture("door.input")}, 1701 + kPoolFrames},
    {"stage0_door_open", "stage0_door_open.png", {"--stage", "0", "--input", Fixture("door.input")}, 1941 + kPoolFrames},
    // The first stage won by the demo's hands, its whole reveal done, in both languages.
    {"stage_complete_zh", "stage_complete_zh.png", {"--stage", "0", "--input", kDemo}, 1621 + kPoolFrames},
    {"stage_complete_en", "stage_complete_en.png", {"--stage", "0", "--input", kDemo}, 1621 + kPoolFrames, kEnglish},
    // The gun's tutorial page, come up as the hero sets off in the first stage, in both languages.
    {"tuto_gun_zh", "tuto_gun_zh.png", {"--stage", "0", "--input", Fixture("tuto.input")}, 181 + kPoolFrames},
    {"tuto_gun_en", "tuto_gun_en.png", {"--stage", "0", "--input", Fixture("tuto.input")}, 181 + kPoolFrames, kEnglish},
    // The death screen with its map button; the developer key lets the hero die.
    {"you_die", "you_die.png", {"--dev", "--input", Fixture("you_die.input")}, 450 + kPoolFrames, "", kNewPlayer},
    // The upgrade screen's equipment preview: the hero firing the first gun at the practice
    // zombies, their damage numbers rising.
    {"upgrade_preview", "upgrade_preview.png", {"--input", Fixture("upgrade_preview.input")}, 331 + kPoolFrames, "", kFirstStageWon},
    // The map's gacha: the second gun revealed on a first pull, in both languages, and an owned
    // gun's bar filled by a point with the next one offered for cash or a video.
    {"gacha_new_zh", "gacha_new_zh.png", {"--input", Fixture("gacha.input")}, 520, "", kGachaSaves},
    {"gacha_new_en", "gacha_new_en.png", {"--input", Fixture("gacha.input")}, 520, kEnglish, kGachaSaves},
    {"gacha_point_zh", "gacha_point_zh.png", {"--input", Fixture("gacha.input")}, 560, "", kGachaOwnedSaves},
    // The simulated rewarded video once it may be closed, and the dialog when none is ready.
    {"reward_video", "reward_video.png", {"--dev", "--input", Fixture("reward_video.input")}, 420 + kPoolFrames, "", kNewPlayer},
    {"no_video_zh", "no_video_zh.png", {"--dev", "--input", Fixture("no_video.input")}, 200 + kPoolFrames, "", kNewPlayer},
    {"no_video_en", "no_video_en.png", {"--dev", "--input", Fixture("no_video.input")}, 200 + kPoolFrames, kEnglish, kNewPlayer},
    // The upgrade screen on a first visit, its gun bars opened by the first hint, and its star
    // reset popup, in both languages.
    {"upgrade_zh", "upgrade_zh.png", {"--input", Fixture("upgrade.input")}, 301 + kPoolFrames, "", kFirstStageWon},
    {"upgrade_en", "upgrade_en.png", {"--input", Fixture("upgrade.input")}, 301 + kPoolFrames, kEnglish, kFirstStageWon},
    {"upgrade_reset_zh", "upgrade_reset_zh.png", {"--input", Fixture("upgrade_reset.input")}, 301 + kPoolFrames, "", kFirstStageWon},
    {"upgrade_reset_en", "upgrade_reset_en.png", {"--input", Fixture("upgrade_reset.input")}, 301 + kPoolFrames, kEnglish, kFirstStageWon},
};

class ScreenPictures : public ::testing::TestWithParam<Screen> {};

TEST_P(ScreenPictures, MatchThePictureTakenBefore) {
    const Screen& screen = GetParam();
    TempDir dir;
    const auto shot = dir.path() / "shot.png";
    std::vector<std::string> args{"--headless", "--seed", "1", "--frames", std::to_string(screen.frame + 1),
                                  "--data-dir", (dir.path() / "data").string(),
                                  "--screenshot", shot.string() + "@" + std::to_string(screen.frame)};
    args.insert(args.end(), screen.args.begin(), screen.args.end());
    if (*screen.settings) {
        std::filesystem::create_directories(dir.path() / "data");
        std::ofstream(dir.path() / "data" / "settings.json") << screen.settings;
    }
    const auto saves = dir.path() / "data" / "Kestrune";
    if (!screen.saves.empty()) std::filesystem::create_directories(saves);
    for (const SaveFile& file : screen.saves)
        record_bytes::WriteFile(saves / (std::string(file.name) + ".dat"), record_bytes::Encode(file.text));
    const ProgramRun run = RunKestrune(args, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const auto expectedFile = std::filesystem::path(KESTRUNE_TEST_DIR) / "fixtures" / "screens" / screen.picture;
    if (TakingNewPictures()) {
        std::filesystem::copy_file(shot, expectedFile, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "took a new " << screen.picture;
    }
    const rt::Image actual = rt::PngFile::Read(shot), expected = rt::PngFile::Read(expectedFile);
    ASSERT_EQ(actual.width(), expected.width());
    ASSERT_EQ(actual.height(), expected.height());
    const PictureDifference d = ComparePictures(actual, expected);
    EXPECT_EQ(d.differing, 0) << "first at (" << d.firstX << ", " << d.firstY << ")";
}

INSTANTIATE_TEST_SUITE_P(RealContent, ScreenPictures, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
