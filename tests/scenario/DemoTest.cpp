// The demo script of the first stage, played by the real program headless.
#include "support/Program.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Demo, TheScriptedHandsWinTheFirstStage) {
    TempDir dir;
    const std::string script = std::string(KESTRUNE_CONTENT_DIR) + "/Demo/Stage_0.input";
    const auto run = RunKestrune({"--headless", "--frames", "1400", "--stage", "0", "--input", script, "--data-dir",
                                  (dir.path() / "data").string()},
                                 dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto playing = run.err.find("mode Map -> GamePlay");
    ASSERT_NE(playing, std::string::npos) << run.err;
    EXPECT_NE(run.err.find("mode GamePlay -> StageComplete", playing), std::string::npos) << run.err;
}

}  // namespace
