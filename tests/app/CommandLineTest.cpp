// The command line, checked on the real program.
#include "support/Program.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

// One rejected command line and the text its error has to contain. That text is mostly the
// option's name, but for a bad log level or a stray argument it is the offending word itself.
struct BadArgs {
    std::vector<std::string> args;
    std::string mentions;
};

TEST(CommandLine, BadArgumentsGiveOneLineAndExitTwo) {
    // Numbers fail here for different reasons: "x" is no number, "2.5" is not whole, and "-3" is
    // out of range. "--stage 7" is a well-formed number that fails only because the content has no
    // such scene, so its row asks for the longer message.
    const std::vector<BadArgs> cases = {
        {{"--frames", "x"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "2.5"}, "--frames"},
        {{"--frame-time", "0"}, "--frame-time"},
        {{"--frame-time", "fast"}, "--frame-time"},
        {{"--seed", "-1"}, "--seed"},
        {{"--stage", "-1"}, "--stage"},
        {{"--stage", "0x1"}, "--stage"},
        {{"--stage", "7"}, "--stage 7: the content has no scene Stage_7"},
        {{"--log-level", "loud"}, "loud"},
        {{"--window-size", "3"}, "--window-size"},
        {{"--screenshot", "shot.png@0"}, "--screenshot"},
        {{"--screenshot", "shot.png@ten"}, "--screenshot"},
        {{"extra"}, "extra"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        auto args = c.args;
        // Goes after the arguments under test, giving for example "--frames x --data-dir
        // <temp>/data", so the run is pointed at a folder inside the temp folder.
        args.insert(args.end(), {"--data-dir", (dir.path() / "data").string()});
        const auto run = RunKestrune(args, dir.path());
        EXPECT_EQ(run.exitCode, 2);
        // Counting newlines catches a second message or a usage text after the error, and also an
        // error line that is not ended.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
        // With a start position of 0, rfind can match only at the very beginning, so this is a
        // prefix test.
        EXPECT_EQ(run.err.rfind("kestrune: ", 0), 0u) << run.err;
    }
}

TEST(CommandLine, HelpListsTheOptionsAndExitsZero) {
    TempDir dir;
    const auto run = RunKestrune({"--help"}, dir.path());
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--headless", "--frames", "--frame-time", "--paced", "--seed", "--data-dir",
                               "--log-level", "--stage", "--screenshot", "--dev", "--version"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

TEST(CommandLine, VersionPrintsTheProjectsVersionAndExitsZero) {
    std::ifstream cmake(KESTRUNE_TEST_DIR "/../CMakeLists.txt");
    // A file that could not be opened gives an empty text here, which then fails the search below
    // with its message.
    const std::string text{std::istreambuf_iterator<char>(cmake), {}};
    std::smatch found;
    ASSERT_TRUE(std::regex_search(text, found, std::regex(R"(project\(Kestrune VERSION ([0-9.]+))")))
        << "no project version in CMakeLists.txt";
    TempDir dir;
    const auto run = RunKestrune({"--version"}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The captured group is the digits and dots after VERSION, so a project at 1.2.0 must print
    // exactly "kestrune 1.2.0" and a newline.
    EXPECT_EQ(run.out, "kestrune " + found[1].str() + "\n");
    EXPECT_EQ(run.err, "");
}

TEST(CommandLine, DataFolderFollowsOverrideThenXdgThenHome) {
    struct Case {
        std::string name;
        bool passDataDir;
        bool setXdg;
        std::string expected;  // below the temp folder
    };
    const std::vector<Case> cases = {
        {"override wins", true, true, "given"},
        {"xdg", false, true, "xdg/kestrune"},
        {"home", false, false, "home/.local/share/kestrune"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // HOME points into the temp folder in every case, so the last fallback also lands there.
        // Where setXdg is false the variable is passed as an empty text, and the expected folder
        // is then the one under HOME: empty has to count as not set.
        std::vector<std::pair<std::string, std::string>> env = {
            {"HOME", (dir.path() / "home").string()},
            {"XDG_DATA_HOME", c.setXdg ? (dir.path() / "xdg").string() : ""}};
        std::vector<std::string> args = {"--headless", "--frames", "1"};
        if (c.passDataDir) args.insert(args.end(), {"--data-dir", (dir.path() / "given").string()});
        const auto run = RunKestrune(args, dir.path(), env);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(std::filesystem::is_directory(dir.path() / c.expected)) << run.err;
        // The log has to name the chosen folder too, so that a user can see which of the three
        // rules applied.
        EXPECT_NE(run.err.find((dir.path() / c.expected).string()), std::string::npos) << run.err;
    }
}

TEST(CommandLine, UnusableDataFolderIsOneLineAndNonZero) {
    TempDir dir;
    // A plain file already occupies the path, so no folder can be created there.
    const auto file = dir.path() / "taken";
    std::ofstream(file) << "not a folder";
    const auto run = RunKestrune({"--headless", "--frames", "1", "--data-dir", file.string()}, dir.path());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("kestrune: cannot create the data folder"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

}  // namespace
