// The demo scripts of the first stage, played by the real program headless and read back from
// its run summary: one fights through and wins, the other lets the zombies kill the hero.
#include "support/Program.hpp"
#include "support/TempDir.hpp"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

TEST(Demo, TheScriptedHandsWinTheFirstStageFightingOrLoseIt) {
    struct Case {
        std::string script;
        std::string frames;
        std::string result;
        int leastKills;
    };
    const Case cases[]{
        {"Stage_0.input", "1800", "won", 1},
        {"Stage_0_die.input", "2400", "died", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        TempDir dir;
        const auto summary = dir.path() / "summary.json";
        const auto run = RunKestrune({"--headless", "--frames", c.frames, "--stage", "0", "--input",
                                      std::string(KESTRUNE_CONTENT_DIR) + "/Demo/" + c.script, "--data-dir",
                                      (dir.path() / "data").string(), "--summary", summary.string()},
                                     dir.path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::ifstream in(summary);
        ASSERT_TRUE(in) << run.err;
        const auto record = nlohmann::json::parse(in);
        ASSERT_EQ(record.at("stages").size(), 1u) << record.dump();
        const auto& stage = record.at("stages")[0];
        EXPECT_EQ(stage.at("result"), c.result) << record.dump();
        EXPECT_GE(stage.at("kills").get<int>(), c.leastKills) << record.dump();
    }
}

}  // namespace
