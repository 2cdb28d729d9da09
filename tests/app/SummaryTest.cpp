// --summary on the real program: the record of the stages played and the progress at exit,
// however the run ends, and one line with exit code 1 for a file that cannot be written.
#include "support/Program.hpp"
#include "support/TempDir.hpp"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string kDemo = std::string(KESTRUNE_CONTENT_DIR) + "/Demo/Stage_0.input";

struct SummaryRun {
    ProgramRun run;
    nlohmann::json record;  // null when no file was written
};

// The data folder and the summary both lie in the given folder, so ReadRecord must be handed the
// same one. Extra arguments go after the fixed ones. With none, nothing here limits the number of
// frames.
std::vector<std::string> StageArgs(const TempDir& dir, std::vector<std::string> extra) {
    std::vector<std::string> args{"--headless",    "--stage", "0", "--data-dir", (dir.path() / "data").string(),
                                  "--summary", (dir.path() / "summary.json").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// A file that cannot be opened gives a null record, which callers catch with is_object(). A file
// that opens but holds broken JSON makes parse throw, which fails the test.
nlohmann::json ReadRecord(const TempDir& dir) {
    std::ifstream in(dir.path() / "summary.json");
    return in ? nlohmann::json::parse(in) : nlohmann::json();
}

// Each call plays in a folder of its own, so every run starts as a new player and no progress
// carries over between cases. The record is read into memory before the folder object goes out of
// scope.
SummaryRun PlayStage(std::vector<std::string> extra) {
    TempDir dir;
    SummaryRun result;
    result.run = RunKestrune(StageArgs(dir, std::move(extra)), dir.path());
    result.record = ReadRecord(dir);
    return result;
}

// A script file of the given lines in the test's folder.
std::string Script(const TempDir& dir, const std::string& name, const std::string& lines) {
    const auto path = dir.path() / name;
    // The unnamed stream is closed at the end of this statement, so the script is complete on disk
    // before its path is handed to the program.
    std::ofstream(path) << lines;
    return path.string();
}

TEST(Summary, EachWayOfEndingAStageIsRecorded) {
    // Must outlive the loop below: the cases hold just the paths of the scripts written here.
    TempDir scripts;
    struct Case {
        std::string name;
        std::vector<std::string> extra;
        std::string result;
        int highestStage;  // the progress at exit
    };
    // Only the won stage moves the highest stage from 0 to 1. Dying, leaving for the map and
    // running out of frames all keep it at 0.
    const Case cases[]{
        {"the demo wins", {"--frames", "1800", "--input", kDemo}, "won", 1},
        {"the hero dies", {"--frames", "600", "--dev", "--input", Script(scripts, "die.input", "5 tap 8\n")}, "died", 0},
        {"the map is asked for", {"--frames", "600", "--dev", "--input", Script(scripts, "map.input", "5 tap 0\n")},
         "left", 0},
        {"the frames run out", {"--frames", "400"}, "left", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SummaryRun played = PlayStage(c.extra);
        // A failed ASSERT leaves the whole test, so the cases after it are not run.
        ASSERT_EQ(played.run.exitCode, 0) << played.run.err;
        ASSERT_TRUE(played.record.is_object()) << played.run.err;
        const auto& stages = played.record.at("stages");
        ASSERT_EQ(stages.size(), 1u) << played.record.dump();
        const auto& stage = stages[0];
        EXPECT_EQ(stage.at("stage"), 0);
        EXPECT_EQ(stage.at("difficulty"), 0);
        EXPECT_EQ(stage.at("result"), c.result);
        EXPECT_GT(stage.at("frames").get<int>(), 60);
        // The run's total also counts frames spent outside the stage, so the stage's own count
        // must be strictly smaller.
        EXPECT_LT(stage.at("frames").get<int>(), played.record.at("frames").get<int>());
        for (const char* count : {"stars", "money", "cash", "kills"}) EXPECT_GE(stage.at(count).get<int>(), 0) << count;
        EXPECT_LE(stage.at("stars").get<int>(), 3);
        const auto& progress = played.record.at("progress");
        EXPECT_EQ(progress.at("highestStage"), c.highestStage);
        // Holds because each case starts from an empty data folder: a stage that earned 250 must
        // leave 3000 + 250 = 3250. Cash and stars start at 0, so the two checks below compare them
        // directly.
        EXPECT_EQ(progress.at("money"), 3000 + stage.at("money").get<int>()) << "a new player's money plus the stage's";
        EXPECT_EQ(progress.at("cash"), stage.at("cash"));
        EXPECT_EQ(progress.at("stars"), stage.at("stars"));
    }
}

TEST(Summary, AStageBeingPlayedWhenTheRunIsStoppedIsLeft) {
    TempDir dir;
    // No frame limit is passed, so the run is ended by the signal and not by its own arguments.
    // The text is the log's mode change into play, which ties the stop to a stage that has begun.
    const auto run = RunKestruneKilledAfter(StageArgs(dir, {}), dir.path(), std::chrono::seconds(1), {},
                                            "mode Map -> GamePlay", SIGTERM);
    // Exit code 0 shows that the program handled SIGTERM and shut down normally. The signal's
    // default action would have killed it with no record written.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto record = ReadRecord(dir);
    ASSERT_TRUE(record.is_object()) << run.err;
    ASSERT_EQ(record.at("stages").size(), 1u);
    EXPECT_EQ(record.at("stages")[0].at("result"), "left");
}

TEST(Summary, AFileThatCannotBeWrittenStopsTheRunInOneLine) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "folder");
    std::ofstream(dir.path() / "plain");
    // Three different obstacles: a parent folder that does not exist, a target that is itself a
    // folder, and a parent that is a plain file. None depends on permissions, so the test needs no
    // exception for root.
    for (const auto& file : {dir.path() / "missing" / "summary.json", dir.path() / "folder",
                             dir.path() / "plain" / "summary.json"}) {
        SCOPED_TRACE(file.string());
        const auto run = RunKestrune({"--headless", "--frames", "5", "--log-level", "off", "--data-dir",
                                      (dir.path() / "data").string(), "--summary", file.string()},
                                     dir.path());
        EXPECT_EQ(run.exitCode, 1);
        // Position 0 means the message opens the output. The reason after the colon is left
        // unchecked, since it differs between the cases.
        EXPECT_EQ(run.err.find("kestrune: cannot write the summary '" + file.string() + "': "), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

}  // namespace
