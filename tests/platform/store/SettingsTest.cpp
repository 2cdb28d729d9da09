/*
 * Checks how a setting is looked up: the player's value if its type fits, else the default file's,
 * else the fallback given in the call. The fixture writes a default file into a scratch folder, a
 * test may add a player file, and Load() builds the settings from the two. A player file that
 * cannot be used is moved aside with a warning and the defaults apply, while unusable defaults
 * throw. Saving must write the overrides without copying defaults into the player's file.
 */
#include "platform/store/Settings.hpp"

#include "platform/WarningLog.hpp"
#include "platform/files/AtomicFile.hpp"
#include "platform/files/DataFolder.hpp"
#include "platform/files/ScratchFolder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class SettingsTest : public testing::Test {
protected:
    // The defaults are in place before a test body runs. They include a null and a fraction so
    // that tests can ask for a type that does not fit.
    SettingsTest() {
        rt::AtomicFile::Write(Defaults(), R"({
            // comments are allowed, as in all content
            "window": {"width": 1280, "height": 720, "fullscreen": false},
            "language": null,
            "remoteConfig": {"baseAddress": ""},
            "scale": 1.5
        })");
    }
    std::filesystem::path Defaults() const { return folder_ / "settings.default.json"; }
    std::filesystem::path User() const { return folder_ / "settings.json"; }
    // Builds the settings anew from the two paths, so a second Load() stands for the next start of
    // the program.
    rt::Settings Load() const { return rt::Settings(Defaults(), User()); }

    ScratchFolder folder_;
};

// A player's file and what the window section then reads as.
struct PlayerFile {
    const char* name;
    const char* text;  // nullptr: there is no file
    int width;
    int height;
    bool fullscreen;
    std::string address;
    // True where the file is no use as a whole; a value of the wrong type inside a well-formed
    // file is passed over in silence.
    bool warned;
};

void PrintTo(const PlayerFile& c, std::ostream* out) { *out << c.name; }

class SettingsFiles : public SettingsTest, public testing::WithParamInterface<PlayerFile> {};

TEST_P(SettingsFiles, PlayerValuesOfTheRightTypeOverrideTheDefaults) {
    const PlayerFile& c = GetParam();
    if (c.text) rt::AtomicFile::Write(User(), c.text);
    const WarningLog log;
    const rt::Settings settings = Load();
    EXPECT_EQ(settings.GetInt("window.width", -1), c.width);
    EXPECT_EQ(settings.GetInt("window.height", -1), c.height);
    // The fallback is the opposite of the expected value, so an answer that came from the fallback
    // fails. The -1 and "unset" around it do the same job.
    EXPECT_EQ(settings.GetBool("window.fullscreen", !c.fullscreen), c.fullscreen);
    EXPECT_EQ(settings.GetString("remoteConfig.baseAddress", "unset"), c.address);
    if (c.warned) {
        EXPECT_EQ(log.Lines(), 1);
        EXPECT_THAT(log.Text(), HasSubstr(User().string()));
        EXPECT_THAT(log.Text(), HasSubstr("the default settings apply"));
    } else {
        EXPECT_THAT(log.Text(), IsEmpty());
    }
}

// Partial shows that sections merge key by key: width 1920 is the player's, height 720 the
// default. OutOfIntRange uses 4294967296, 2 to the power 32, which cut to 32 bits would be 0; the
// default 1280 must win instead. In Malformed, the width of 1920 that stands before the break is
// not used either.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFiles,
    testing::Values(
        PlayerFile{"Missing", nullptr, 1280, 720, false, "", false},
        PlayerFile{"Empty", "{}", 1280, 720, false, "", false},
        PlayerFile{"Partial", R"({"window": {"width": 1920}})", 1920, 720, false, "", false},
        PlayerFile{"Full",
                   R"({"window": {"width": 800, "height": 600, "fullscreen": true},
                       "remoteConfig": {"baseAddress": "https://config.example"}})",
                   800, 600, true, "https://config.example", false},
        PlayerFile{"WrongTypes",
                   R"({"window": {"width": "wide", "height": 700.5, "fullscreen": 1},
                       "remoteConfig": {"baseAddress": 7}})",
                   1280, 720, false, "", false},
        PlayerFile{"OutOfIntRange", R"({"window": {"width": 4294967296, "height": -4294967296}})", 1280, 720,
                   false, "", false},
        PlayerFile{"SectionNotAnObject", R"({"window": 5})", 1280, 720, false, "", false},
        PlayerFile{"Malformed", R"({"window": {"width": 1920,)", 1280, 720, false, "", true},
        PlayerFile{"TopLevelNotAnObject", "[1920, 1080]", 1280, 720, false, "", true}),
    [](const auto& info) { return info.param.name; });

TEST_F(SettingsTest, MalformedFileIsReportedOnceAndKeptAside) {
    rt::AtomicFile::Write(User(), "{ \"language\": ");
    {
        // This log ends with its block, so the one made for the second load starts empty.
        const WarningLog log;
        Load();
        EXPECT_THAT(log.Text(), HasSubstr("parse error"));
    }
    // The player's text is kept unchanged under the new name. With settings.json gone, the next
    // load finds no file and has nothing to warn about.
    EXPECT_EQ(rt::AtomicFile::Read(folder_ / "settings.json.corrupt"), "{ \"language\": ");
    EXPECT_FALSE(rt::AtomicFile::Exists(User()));
    const WarningLog log;
    Load();
    EXPECT_THAT(log.Text(), IsEmpty());
}

// The digest keys live in settings; a parse error names where it stopped, never the text there.
TEST_F(SettingsTest, AMalformedFileEndingInADigestKeyIsReportedByLineAndColumnOnly) {
    // The key's string is cut short by the end of its line.
    rt::AtomicFile::Write(User(), "{\n  \"digest\": {\"privateKey\": \"Kestrune-Ledger-2024\n");
    const WarningLog log;
    Load();
    EXPECT_THAT(log.Text(), HasSubstr("settings.json"));
    // The second line has 48 characters: 28 up to and including the opening quote of the value,
    // then 20 of its text. The line break that cuts the string short is therefore at column 49.
    EXPECT_THAT(log.Text(), HasSubstr("parse error at line 2, column 49"));
    EXPECT_THAT(log.Text(), testing::Not(HasSubstr("Ledger")));
    EXPECT_THAT(log.Text(), testing::Not(HasSubstr("privateKey")));
}

TEST_F(SettingsTest, BrokenDefaultsAreReportedWithoutTheirText) {
    // A backslash followed by x is no valid JSON escape, so parsing stops inside the second value,
    // after the first was read whole. Neither may reach the message.
    rt::AtomicFile::Write(Defaults(), "{\"digest\": {\"key0\": \"q7Lm2xVb\", \"key1\": \"Rt9sKw3e\\x\"}}");
    EXPECT_THAT([&] { Load(); }, testing::ThrowsMessage<std::runtime_error>(
                                     testing::AllOf(HasSubstr("line 1, column"), testing::Not(HasSubstr("q7Lm2xVb")),
                                                    testing::Not(HasSubstr("Rt9sKw3e")))));
}

TEST_F(SettingsTest, AFolderOrLinkInThePlayersFilesPlaceIsKeptAsideAndTheDefaultsApply) {
    for (const bool link : {false, true}) {
        // The link points at nothing, so code that follows it would take the player's file for
        // merely missing and give no warning.
        if (link) std::filesystem::create_symlink(folder_ / "elsewhere.json", User());
        else std::filesystem::create_directory(User());
        {
            const WarningLog log;
            EXPECT_EQ(Load().GetInt("window.width", 0), 1280);
            EXPECT_EQ(log.Lines(), 1) << log.Text();
            EXPECT_THAT(log.Text(), HasSubstr(link ? "a link in its place" : "a folder in its place"));
        }
        // symlink_status looks at the link itself. Given just the path, exists() follows the link
        // and would say false for a dangling one still in place.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(User())));
        const WarningLog log;
        Load();
        EXPECT_THAT(log.Text(), IsEmpty());
        // The second pass needs this name free.
        std::filesystem::remove_all(folder_ / "settings.json.corrupt");
    }
}

TEST_F(SettingsTest, FallbackAppliesWhenNeitherFileHasTheKey) {
    const rt::Settings settings = Load();
    EXPECT_EQ(settings.GetInt("window.depth", 3), 3);
    EXPECT_EQ(settings.GetString("language", "system"), "system");  // null is no text
    EXPECT_EQ(settings.GetFloat("scale", 0.0), 1.5);
    EXPECT_EQ(settings.GetFloat("window.width", 0.0), 1280.0);  // an integer is a number too
    // 1.5 is not cut to 1: a number with a fraction is no int, so the fallback of 2 applies. An
    // object such as window is no int either.
    EXPECT_EQ(settings.GetInt("scale", 2), 2);
    EXPECT_EQ(settings.GetInt("window", 4), 4);
}

TEST_F(SettingsTest, SavedChangesAreReadBackAndOnlyOverridesAreWritten) {
    // window holds a number here, so setting window.fullscreen has to replace the 5 with an
    // object.
    rt::AtomicFile::Write(User(), R"({"window": 5, "extra": [1]})");
    rt::Settings settings = Load();
    settings.Set("window.fullscreen", true);
    settings.Set("language", "ko");
    settings.Save();

    const rt::Settings reread = Load();
    EXPECT_TRUE(reread.GetBool("window.fullscreen", false));
    EXPECT_EQ(reread.GetInt("window.width", -1), 1280);
    EXPECT_EQ(reread.GetString("language", ""), "ko");
    const auto written = nlohmann::json::parse(*rt::AtomicFile::Read(User()));
    // Width and height are not in the file, so a later change to the defaults still reaches this
    // player. The unknown key extra is carried over.
    EXPECT_EQ(written, nlohmann::json::parse(R"({"window": {"fullscreen": true}, "language": "ko", "extra": [1]})"));
}

// Broken text and a missing file both throw: without defaults, a partial player file would have
// nothing beneath it.
TEST_F(SettingsTest, BrokenDefaultsRefuseToLoad) {
    rt::AtomicFile::Write(Defaults(), "{ broken");
    EXPECT_THAT([&] { Load(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("settings.default.json")));
    std::filesystem::remove(Defaults());
    EXPECT_THAT([&] { Load(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("missing")));
}

TEST(SettingsContent, AuthoredDefaultsHoldTheWindowAndServiceEntries) {
    ScratchFolder folder;
    rt::DataFolder::Set(folder.Path());
    const rt::Settings settings = rt::Settings::FromDataFolder();
    // The getters below run after the folder is reset, so they must answer from what is loaded
    // already.
    rt::DataFolder::Set({});
    EXPECT_EQ(settings.GetInt("window.width", -1), 1280);
    EXPECT_EQ(settings.GetInt("window.height", -1), 720);
    EXPECT_FALSE(settings.GetBool("window.fullscreen", true));
    // The fallback comes back, so the authored defaults give language no text.
    EXPECT_EQ(settings.GetString("language", "system"), "system");
    EXPECT_EQ(settings.GetString("remoteConfig.baseAddress", "unset"), "");
}

}  // namespace
