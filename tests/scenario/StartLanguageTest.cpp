// The player's settings choose the language the real program starts in.
#include "support/Program.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

TEST(Program, ThePlayersSettingsFileChoosesTheStartLanguage) {
    TempDir dir;
    std::ofstream(dir.path() / "settings.json") << R"({"language": "Korea"})";
    const auto chosen = RunKestrune({"--headless", "--frames", "2", "--data-dir", dir.path().string()}, dir.path());
    EXPECT_EQ(chosen.exitCode, 0) << chosen.err;
    EXPECT_NE(chosen.err.find("settings: the game starts in language 1"), std::string::npos) << chosen.err;

    std::ofstream(dir.path() / "settings.json") << R"({"language": null})";
    const auto left = RunKestrune({"--headless", "--frames", "2", "--data-dir", dir.path().string()}, dir.path());
    EXPECT_EQ(left.exitCode, 0) << left.err;
    EXPECT_EQ(left.err.find("starts in language"), std::string::npos) << left.err;
}

}  // namespace
