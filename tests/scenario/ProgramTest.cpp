// The real program, run headless on the real content.
#include "support/Program.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Each line is looked for after the one before it.
void ExpectInOrder(const std::string& log, const std::vector<std::string>& lines) {
    // Each search starts where the last match ended, so a text listed twice must also occur twice:
    // the loop test lists "mode Map -> GamePlay" two times and one occurrence cannot serve for
    // both. Log lines in between that are not listed are passed over.
    std::size_t from = 0;
    for (const auto& line : lines) {
        const std::size_t at = log.find(line, from);
        // The assertion returns from this helper only; the calling test goes on with its next
        // check. It has to stop here because npos plus a length wraps round to a small offset, and
        // the next search would start again near the top of the log.
        ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << line << "\n" << log;
        from = at + line.size();
    }
}

TEST(Program, HeadlessRunLoadsThenOpensTheMap) {
    TempDir dir;
    // The test only names this folder and does not create it, so the directory check at the end
    // shows that the program made it.
    const auto data = dir.path() / "data";
    const auto run = RunKestrune({"--headless", "--frames", "900", "--data-dir", data.string()}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ExpectInOrder(run.err, {"Scene loaded: 0_Loading", "mode Loading -> Loading", "loading screen: start-up done",
                            "manager: first frame", "Scene loaded: 1_Menu", "mode Loading -> Map",
                            "run ended after 900 frames"});
    // No --stage was given, so the run has to stay on the map. The bare word is looked for, which
    // catches a change into or out of that mode, whatever mode is on the other side.
    EXPECT_EQ(run.err.find("GamePlay"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(data));
}

TEST(Program, APacedRunKeepsToTheClock) {
    TempDir dir;
    const auto start = std::chrono::steady_clock::now();
    const auto run = RunKestrune({"--headless", "--frames", "60", "--paced", "--data-dir", (dir.path() / "data").string()},
                                 dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // 60 frames of 1/60 s last 1000 ms, and the bound leaves 50 ms of slack. The clock starts
    // before the program does, so start-up and loading count in the total as well; that is why
    // there is a lower bound and no upper one.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(950))
        << "60 frames of 1/60 s came faster than the clock";
}

TEST(Program, WithoutADisplayItSaysItRunsHeadless) {
    TempDir dir;
    // The run is not given --headless, so the message must come from what the program finds out by
    // itself. Naming the x11 driver keeps SDL from choosing another one that opens without a
    // display.
    const auto run = RunKestrune({"--frames", "2", "--data-dir", dir.path().string()}, dir.path(),
                                 {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", "x11"}});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("running headless"), std::string::npos) << run.err;
}

TEST(Program, StageOptionEntersTheStageFromTheMap) {
    TempDir dir;
    const auto run = RunKestrune({"--headless", "--frames", "200", "--stage", "0", "--data-dir", dir.path().string()},
                                 dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The order matters as much as the lines: the map opens first even with --stage, and play
    // begins only after the stage's scene is loaded.
    ExpectInOrder(run.err, {"mode Loading -> Map", "Scene loaded: Stage_0", "mode Map -> GamePlay"});
}

TEST(Program, LoopOptionPlaysTheStageAgainWithItsInputEachTimeTheMapOpens) {
    TempDir dir;
    const auto run = RunKestrune({"--headless", "--frames", "3600", "--stage", "0", "--loop", "--input",
                                  KESTRUNE_TEST_DIR "/../content/Demo/Stage_0.input", "--data-dir", dir.path().string()},
                                 dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The second pair of lines is the point of the test. The stage can be completed again only if
    // the input file is played from its start on the second visit; input used up in the first
    // round would leave the hero standing.
    ExpectInOrder(run.err, {"mode Map -> GamePlay", "mode GamePlay -> StageComplete", "mode StageComplete -> Map",
                            "mode Map -> GamePlay", "mode GamePlay -> StageComplete"});

    const auto alone = RunKestrune({"--headless", "--frames", "2", "--loop", "--data-dir", dir.path().string()}, dir.path());
    // Exit code 2 stands for options that do not go together, apart from 3 for broken content and
    // 1 for other failures, so a caller can tell them apart without reading the log.
    EXPECT_EQ(alone.exitCode, 2) << "--loop needs --stage";
}

TEST(Program, ScriptedDeveloperKeyLeavesTheStageForTheMapOnlyWithTheDeveloperFlag) {
    // Both runs get the same key script and differ only in --dev, so a difference in the log can
    // come only from the flag.
    for (const bool developer : {true, false}) {
        SCOPED_TRACE(developer ? "--dev" : "no --dev");
        TempDir dir;
        const auto script = dir.path() / "back.input";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the program is started to read it.
        std::ofstream(script) << "4 tap 0   # the developer key back to the map\n";
        std::vector<std::string> args{"--headless", "--frames", "300", "--stage", "0", "--input", script.string(),
                                      "--data-dir", dir.path().string()};
        if (developer) args.push_back("--dev");
        const auto run = RunKestrune(args, dir.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        ExpectInOrder(run.err, {"Scene loaded: Stage_0", "mode Map -> GamePlay"});
        const bool left = run.err.find("mode GamePlay -> Map") != std::string::npos;
        // Comparing with the flag checks both directions: with --dev the change to the map must be
        // in the log, without it the change must be absent.
        EXPECT_EQ(left, developer) << run.err;
    }
}

TEST(Program, BrokenContentIsOneLineAndExitCodeThree) {
    struct Case {
        std::string name;
        std::string sceneText;  // written as Scenes/0_Loading.scene.json
        std::string mentions;
    };
    // Each case names the text that lets an author find the fault: the unknown component, the JSON
    // pointer of the bad field, the file that does not parse. The value 1e999 is well-formed JSON
    // but lies beyond the largest double, about 1.8e308, so it fails as a number and not as
    // syntax.
    const std::vector<Case> cases = {
        {"unknown component", R"({"objects": [{"name": "x", "components": [{"component": "Nope"}]}]})", "Nope"},
        {"bad field", R"({"objects": [{"name": "x", "components": [{"component": "Loading", "go_Loading": 3}]}]})",
         "/objects/0/components/0/go_Loading"},
        {"unparsable", R"({"objects": [)", "0_Loading.scene.json"},
        {"number too large", R"({"objects": [{"name": "x", "size": [32, 1e999, 2]}]})", "number overflow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::filesystem::create_directories(dir.path() / "content" / "Scenes");
        std::ofstream(dir.path() / "content" / "Scenes" / "0_Loading.scene.json") << c.sceneText;
        const auto run = RunKestrune({"--headless", "--frames", "300", "--data-dir", (dir.path() / "data").string(),
                                      "--content-dir", (dir.path() / "content").string()},
                                     dir.path(), {{"XDG_DATA_HOME", dir.path().string()}});
        EXPECT_EQ(run.exitCode, 3) << run.err;
        const auto errorLine = run.err.find("kestrune: broken content: ");
        ASSERT_NE(errorLine, std::string::npos) << run.err;
        // The first line break after the start of the error must be the very last character of the
        // output. This fails if the message runs over two lines, if anything is printed after it,
        // and also if the closing line break is missing.
        EXPECT_EQ(run.err.find('\n', errorLine), run.err.size() - 1) << "the error is the last line";
        // The search starts at the error itself, so an earlier log line that happens to mention
        // the same name does not count.
        EXPECT_NE(run.err.find(c.mentions, errorLine), std::string::npos) << run.err;
    }
}

// Content past what the reader takes: each case a generated content folder, refused before it
// can exhaust the stack or the memory.
TEST(Program, ContentPastItsLimitsIsOneLineAndExitCodeThree) {
    namespace fs = std::filesystem;
    using Files = std::vector<std::pair<std::string, std::string>>;  // path in the content folder, text
    // Builds from the inside out: nested(2, X) is an object whose children hold an object whose
    // children hold X, and nested(0, X) is X itself. Every level adds two nested JSON values, the
    // object and its children array.
    const auto nested = [](int levels, const std::string& leaf) {
        std::string text = leaf;
        for (int i = 0; i < levels; ++i) text = R"({"name": "n", "children": [)" + text + "]}";
        return text;
    };
    // Template i is based on template i + 1 (or places it below `depth` levels of children).
    const auto chain = [&](int count, int depth) {
        // The last file names no other, so the chain ends and has no cycle: a refusal can only be
        // about its length. No scene is among these files, so the expected error has to come from
        // the templates themselves.
        Files files;
        for (int i = 0; i < count; ++i) {
            // The pieces join to {"prefab": "Prefab/Chain/T1"} for i = 0. The reference leaves out
            // the .prefab.json ending that the file name on disk carries.
            const std::string next = R"({"prefab": "Prefab/Chain/T)" + std::to_string(i + 1) + R"("})";
            files.emplace_back("Prefab/Chain/T" + std::to_string(i) + ".prefab.json",
                               i + 1 == count ? R"({"name": "end"})" : nested(depth, next));
        }
        return files;
    };
    struct Case {
        std::string name;
        Files files;
        std::string mentions;
    };
    const std::string scene = "Scenes/0_Loading.scene.json";
    // The outermost array has the empty pointer and its first element is "/0", so 256 steps lead
    // to the 257th array, the first one over the limit.
    std::string deepest;  // the pointer of the first array too deep
    for (int i = 0; i < 256; ++i) deepest += "/0";
    // Each case is meant to pass one limit only. T0 is the first file of its chain, so T255 is the
    // 256th and its reference would open the 257th. With 100 children per template a file nests
    // 201 JSON values, still under 256, and only the placed objects add up to too many by the
    // third template. The huge file is 17 MiB of blanks before a valid object. 1e300 fits a
    // double, but neither a float nor an integer.
    const std::vector<Case> cases = {
        {"children 5,000 deep", {{scene, R"({"objects": [)" + nested(5000, "{}") + "]}"}}, "values nested deeper than 256"},
        {"arrays 100,000 deep", {{scene, std::string(100000, '[') + std::string(100000, ']')}},
         "0_Loading.scene.json: " + deepest + ": values nested deeper than 256"},
        {"3,000 templates each based on the next", chain(3000, 0),
         "T255.prefab.json: /prefab: files naming the next (templates or data assets) nested deeper than 256"},
        {"templates placing the next below 100 children", chain(4, 100), "objects nested deeper than 256"},
        {"a huge file", {{scene, std::string(17 << 20, ' ') + "{}"}}, "larger than 16 MiB"},
        {"a huge number", {{scene, R"({"objects": [{"name": "x", "layer": 1e300}]})"}}, "/objects/0/layer"},
        {"a huge number in a float", {{scene, R"({"objects": [{"name": "x", "transform": {"position": [1e300, 0, 0]}}]})"}},
         "/objects/0/transform/position/0: expected a number of at most 3.4e38 either way, got 1e+300"},
        {"a huge whole number", {{scene, R"({"objects": [{"name": "x", "layer": 123456789012345678901234567890}]})"}},
         "/objects/0/layer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path content = dir.path() / "content";
        for (const auto& [path, text] : c.files) {
            // The paths in the list carry folders of their own, and an output stream does not
            // create missing folders.
            fs::create_directories((content / path).parent_path());
            std::ofstream(content / path) << text;
        }
        const auto run = RunKestrune({"--headless", "--frames", "30", "--data-dir", (dir.path() / "data").string(),
                                      "--content-dir", content.string()},
                                     dir.path());
        // The failure text is cut to 2000 characters because some of these inputs are 100,000
        // characters and more, and a message may quote long pointers.
        EXPECT_EQ(run.exitCode, 3) << run.err.substr(0, 2000);
        const auto errorLine = run.err.find("kestrune: broken content: ");
        // The checks below need a real position: substr with npos throws std::out_of_range. In the
        // test body the assertion ends the whole test, so the remaining cases are not run after
        // it.
        ASSERT_NE(errorLine, std::string::npos) << run.err.substr(0, 2000);
        EXPECT_EQ(run.err.find('\n', errorLine), run.err.size() - 1) << "the error is the last line";
        EXPECT_NE(run.err.find(c.mentions, errorLine), std::string::npos) << run.err.substr(errorLine, 2000);
    }
}

TEST(Program, FailureOutsideTheContentIsOneLineAndExitCodeOne) {
    TempDir dir;
    const auto content = dir.path() / "content";
    std::filesystem::create_directories(content);
    std::filesystem::create_directory_symlink("loop", content / "loop");  // a link to itself cannot be read
    const auto run = RunKestrune({"--headless", "--frames", "2", "--content-dir", content.string(), "--data-dir",
                                  (dir.path() / "data").string()},
                                 dir.path());
    // A folder that cannot be read is a failure of the file system and not of what the content
    // says, hence 1 and not 3.
    EXPECT_EQ(run.exitCode, 1) << run.err;
    // The shorter prefix is enough here, since the exit code already rules out broken content. The
    // first match is taken, so any earlier line with this prefix would make the last-line check
    // fail.
    const auto errorLine = run.err.find("kestrune: ");
    ASSERT_NE(errorLine, std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n', errorLine), run.err.size() - 1) << "the error is the last line";
    EXPECT_NE(run.err.find("loop", errorLine), std::string::npos) << run.err;
}

// The demo script around a stand-in for the game, which notes its arguments one a line and writes
// an empty file for each screenshot asked for: where the demo keeps its data and its pictures.
TEST(Program, TheDemoScriptPlaysInAFreshFolderOfItsOwnAndSaysWhereItsScreenshotsAre) {
    TempDir dir;
    const auto game = dir.path() / "game";
    // The loop remembers the previous argument; when that was --screenshot, it strips the last "@"
    // and what follows and creates the file: a.png@120 makes a.png. The redirection creates no
    // folder, so the demo script must have made the folder beforehand.
    std::ofstream(game) << "#!/bin/sh\n"
                           "printf '%s\\n' \"$@\" > \"$GAME_ARGS\"\n"
                           "for a; do [ \"$last\" = --screenshot ] && : > \"${a%@*}\"; last=$a; done\n";
    // The demo script starts this file as a program, so it needs the execute permission, which a
    // freshly written file lacks.
    std::filesystem::permissions(game, std::filesystem::perms::owner_all);
    const auto temp = dir.path() / "tmp";
    std::filesystem::create_directories(temp);
    // Home is only named and never created here. The check at the end relies on that: if the
    // folder exists, something wrote to it.
    const auto home = dir.path() / "home";
    std::vector<std::string> dataDirs;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const auto argsFile = dir.path() / "args";
        const auto demo = RunProgram(KESTRUNE_TEST_DIR "/../scripts/demo.sh", {game.string()}, dir.path(),
                                     {{"TMPDIR", temp.string()}, {"HOME", home.string()}, {"XDG_DATA_HOME", ""},
                                      {"GAME_ARGS", argsFile.string()}});
        ASSERT_EQ(demo.exitCode, 0) << demo.err;
        std::ifstream in(argsFile);
        std::vector<std::string> args;
        for (std::string line; std::getline(in, line);) args.push_back(line);
        // Gives the argument that follows an option, or an empty string when the option is missing
        // or comes last, so a wrong command line fails a comparison and does not read past the
        // end.
        const auto after = [&](const std::string& option) {
            const auto it = std::find(args.begin(), args.end(), option);
            return it != args.end() && it + 1 != args.end() ? *(it + 1) : std::string();
        };
        EXPECT_NE(std::find(args.begin(), args.end(), "--headless"), args.end());
        EXPECT_EQ(after("--stage"), "0");
        EXPECT_TRUE(after("--input").ends_with("/content/Demo/Stage_0.input")) << after("--input");
        const std::filesystem::path data = after("--data-dir");
        // The expected shape is the temporary folder, then a folder for this run, then the data
        // folder, so two steps up from the data must be the folder given as TMPDIR.
        EXPECT_EQ(data.parent_path().parent_path(), temp) << "a fresh folder of the temporary ones: " << data;
        dataDirs.push_back(data.string());

        // The last line names the screenshots' folder; each of the four is in it, in frames the run has.
        const std::string said = demo.out.substr(demo.out.rfind('\n', demo.out.size() - 2) + 1);
        // Without --frames this is given an empty string and std::stoi throws, which ends the test
        // as failed.
        const int frames = std::stoi(after("--frames"));
        int shots = 0;
        for (std::size_t i = 0; i + 1 < args.size(); ++i) {
            if (args[i] != "--screenshot") continue;
            ++shots;
            const std::string& shot = args[i + 1];
            // An argument has the form path@frame. It is split at the last "@", so a folder with
            // that character in its name does no harm.
            const std::filesystem::path file = shot.substr(0, shot.rfind('@'));
            EXPECT_NE(said.find(file.parent_path().string()), std::string::npos) << said;
            EXPECT_TRUE(std::filesystem::exists(file)) << file;
            EXPECT_EQ(file.parent_path().parent_path(), data.parent_path()) << "beside the data";
            // A screenshot set for a frame after the end of the run would not be taken, so its
            // frame must not exceed the run's length.
            EXPECT_LE(std::stoi(shot.substr(shot.rfind('@') + 1)), frames) << shot;
        }
        EXPECT_EQ(shots, 4);
    }
    EXPECT_NE(dataDirs[0], dataDirs[1]) << "every demo starts afresh";
    EXPECT_FALSE(std::filesystem::exists(home)) << "nothing of the player's is touched";
}

}  // namespace
